#pragma once
// The game's own sounds, made with the synthesizer the first time each is asked for and kept for the run.
//
// Choices:
// - Palanca: a flipper's solenoid, a short low knock with a click on top; quiet, since four flippers
//   flip often.
// - Bumper: a bright bell-like ping with a quick drop in pitch, for the bumper's kick and the cannon's
//   shot.
// - Gol: a rising arpeggio in G with a shimmer on top, over in under a second.
// - Saque: two soft falling notes, for a ball served again with no point.
// Every clip peaks well under full scale, so sounds that meet do not clip.
#include "engine/audio/audio_clip.hpp"

namespace duo {

class PinballSounds {
public:
    static engine::AudioClipRef Palanca();
    static engine::AudioClipRef Bumper();
    static engine::AudioClipRef Gol();
    static engine::AudioClipRef Saque();
};

}  // namespace duo
