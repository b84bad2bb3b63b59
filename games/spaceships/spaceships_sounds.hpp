#pragma once
// The game's own sounds, made with the synthesizer the first time each is asked for and kept for the run.
//
// Choices:
// - Escudo: a shield humming up, a quick rising sweep of two detuned tones with a breath of noise; short,
//   as the computer may raise its shield several times a wave (the ship plays it at half volume).
// - Roto: a rock cracking apart, a crunch of dark noise over a short low knock.
// - Impacto: an unshielded hit, a metal clang (a falling square tone) over a thump and a burst of noise.
// - Destruida: the ship blowing up, a long rumbling noise falling in pitch over a deep boom.
// Every clip peaks well under full scale, so a shatter over a hit does not clip.
#include "engine/audio/audio_clip.hpp"

namespace duo {

class NavesSounds {
public:
    static engine::AudioClipRef Escudo();
    static engine::AudioClipRef Roto();
    static engine::AudioClipRef Impacto();
    static engine::AudioClipRef Destruida();
};

}  // namespace duo
