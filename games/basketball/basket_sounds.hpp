#pragma once
// The game's own sounds, made with the synthesizer the first time each is asked for and kept for the run.
//
// Choices:
// - Puntos: the swish of the net, a soft hiss falling in pitch, under a bright two-note chime.
// - Explosion: a streak of 3 or 6, a short burst of noise and a rising major arpeggio over it.
// - Rebote: the thump of a ball, a low sine dropping fast with a click on top; short and quiet, as it
//   comes often.
// - Pelota: a new ball, a soft rounded pop.
// - Lanzamiento: a person's throw, a quick whoosh of rising noise.
// - Cancion: a loop of 16 beats at 104 beats a minute, a walking bass, a muted pluck and a hi-hat.
// Every clip peaks well under full scale, so a basket over a bounce does not clip.
#include "engine/audio/audio_clip.hpp"

namespace duo {

class BasketSounds {
public:
    static engine::AudioClipRef Puntos();
    static engine::AudioClipRef Explosion();
    static engine::AudioClipRef Rebote();
    static engine::AudioClipRef Pelota();
    static engine::AudioClipRef Lanzamiento();
    static engine::AudioClipRef Cancion();
};

}  // namespace duo
