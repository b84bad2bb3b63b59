#pragma once
// The game's own sounds, made with the synthesizer the first time each is asked for and kept for the run.
//
// Choices:
// - ClickAcierto: a bright two-note chime with a sparkle on top: the tap landed in the green zone.
// - ClickMal: a dull wooden knock: the tap counted, but for little.
// - AvanceBueno: three quick soft footfalls, the turtle setting off, after every tap that counts.
// - Meta: a short rising fanfare as the winner crosses the line.
// Every clip peaks well under full scale, so the two sounds of a tap do not clip together.
#include "engine/audio/audio_clip.hpp"

namespace duo {

class TortugasSounds {
public:
    static engine::AudioClipRef ClickAcierto();
    static engine::AudioClipRef ClickMal();
    static engine::AudioClipRef AvanceBueno();
    static engine::AudioClipRef Meta();
};

}  // namespace duo
