#pragma once
// The game's own sounds, made with the synthesizer the first time each is asked for and kept for the run.
//
// Choices:
// - Lanzar: the thock of a ball leaving a spring launcher, a falling knock with a breath of air after it.
// - Recarga: three balls dropping into the tray, three quick rising clicks.
// - Puntos: a bright two-note chime, over in half a second, so balls scoring close together stay clear.
// - Movimiento: the camel's padded steps, two soft knocks in a 0.5 s loop, played while it walks.
// - Cochque: the boing of a sprung bumper, a short falling tone.
// - Cancion: a lilting loop in a desert scale (E with a flattened second), a plucked lead over a drone and a
//   hand drum, quiet under the effects.
// Every clip peaks well under full scale, so sounds on top of each other do not clip.
#include "engine/audio/audio_clip.hpp"

namespace duo {

class CamelsSounds {
public:
    static engine::AudioClipRef Lanzar();
    static engine::AudioClipRef Recarga();
    static engine::AudioClipRef Puntos();
    static engine::AudioClipRef Movimiento();
    static engine::AudioClipRef Cochque();
    static engine::AudioClipRef Cancion();
};

}  // namespace duo
