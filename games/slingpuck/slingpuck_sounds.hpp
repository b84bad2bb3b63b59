#pragma once
// The game's own sounds, made with the synthesizer the first time each is asked for and kept for the run.
//
// Choices:
// - Golpe: the knock of two hardwood discs, a short dull tone with a click of noise, quiet enough to come
//   often.
// - Tirar: the snap of a rubber band let go, a fast falling twang over a breath of noise.
// - Gol: a disc through to the other half, a bright two-note chime that rises.
// - Prorroga: the extra time, three quick rising beeps, like a clock that will not wait.
// Every clip peaks well under full scale, so a knock over a chime does not clip.
#include "engine/audio/audio_clip.hpp"

namespace duo {

class SlingPuckSounds {
public:
    static engine::AudioClipRef Golpe();
    static engine::AudioClipRef Tirar();
    static engine::AudioClipRef Gol();
    static engine::AudioClipRef Prorroga();
};

}  // namespace duo
