#pragma once
// The game's own sounds, made with the synthesizer the first time each is asked for and kept for the run.
//
// - Ouch1 / Ouch2: a ninja on spikes, a short falling yelp over a thud; the upper ninja's lower, the lower
//   ninja's higher, so each player hears whose it was.
// - Salto: a quick rising whoosh; Aterrizaje: a soft tap as the feet meet the pavement or the eaves.
// - Moneda: a bright two-note chime.
// - Prorroga: a gong for the start of extra time.
// - Cancion: the tune, a loop of eight bars on a five-note scale over a plucked bass, a low drum and an
//   off-beat shaker, kept quiet under the effects.
#include "engine/audio/audio_clip.hpp"

namespace duo {

class NinjasSounds {
public:
    static engine::AudioClipRef Ouch1();
    static engine::AudioClipRef Ouch2();
    static engine::AudioClipRef Salto();
    static engine::AudioClipRef Aterrizaje();
    static engine::AudioClipRef Moneda();
    static engine::AudioClipRef Prorroga();
    static engine::AudioClipRef Cancion();
};

}  // namespace duo
