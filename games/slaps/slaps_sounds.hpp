#pragma once
// The game's own sounds, made with the synthesizer the first time each is asked for and kept for the run.
//
// Choices:
// - Manotazo: a slap on skin, a bright crack of noise over a short low smack.
// - ManotazoFail: a palm that meets only the table, a dull knock with a puff of air, duller than a hit.
// - Esquivar: the whoosh of a hand pulled back, filtered noise sweeping down.
// - Grillete: a steel cuff snapping shut, a click and two inharmonic rings that beat against each other.
// - TurnoPasa: two falling notes, for a turn lost by waiting too long.
// Every clip peaks well under full scale, so sounds that overlap do not clip.
#include "engine/audio/audio_clip.hpp"

namespace duo {

class SlapsSounds {
public:
    static engine::AudioClipRef Manotazo();
    static engine::AudioClipRef ManotazoFail();
    static engine::AudioClipRef Esquivar();
    static engine::AudioClipRef Grillete();
    static engine::AudioClipRef TurnoPasa();
};

}  // namespace duo
