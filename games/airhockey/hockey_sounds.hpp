#pragma once
// The game's own sounds, made with the synthesizer the first time each is asked for and kept for the run.
//
// Choices:
// - Golpe: the clack of a hard plastic puck, a short bright knock with a click of noise on top, quiet
//   enough to come often.
// - Gol: a quick rising arpeggio in C with a brassy top, over in under a second, so the goal pause after
//   it stays calm.
// - Inicio: a referee's whistle, two close tones beating against each other.
// - Cambio: two falling notes, for a puck taken from a side that held it too long.
// Every clip peaks well under full scale, so a hit over a goal does not clip.
#include "engine/audio/audio_clip.hpp"

namespace duo {

class HockeySounds {
public:
    static engine::AudioClipRef Golpe();
    static engine::AudioClipRef Gol();
    static engine::AudioClipRef Inicio();
    static engine::AudioClipRef Cambio();
};

}  // namespace duo
