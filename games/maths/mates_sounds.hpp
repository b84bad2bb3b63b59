#pragma once
// The game's own sounds, made with the synthesizer the first time each is asked for and kept for the run.
//
// Choices:
// - NuevaRonda: two soft rising bell notes, "look here", for a new statement and for a time-out.
// - Pulsado: a short, hard buzzer blip that answers the finger at once.
// - Acierto: a quick bright major arpeggio: the statement was true.
// - Fallo: two falling, buzzing notes: the statement was false.
// - Musica: a light, walking loop of eight bars in C that keeps the pace up without masking the effects
//   (well under their loudness), and loops on the beat.
#include "engine/audio/audio_clip.hpp"

namespace duo {

class MatesSounds {
public:
    static engine::AudioClipRef NuevaRonda();
    static engine::AudioClipRef Pulsado();
    static engine::AudioClipRef Acierto();
    static engine::AudioClipRef Fallo();
    static engine::AudioClipRef Musica();
};

}  // namespace duo
