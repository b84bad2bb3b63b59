#pragma once
// The game's own sounds, made with the synthesizer the first time each is asked for and kept for the run.
//
// Choices:
// - Moneda: a bright two-note chime, short, as coins come in quick runs.
// - Explosion: a -5 hit, a burst of noise falling in pitch over a low thump.
// - Aviso: the missile warning, three quick alarm beeps.
// - Misil: the launch, a rising whoosh of noise over a climbing tone.
// - Musica: an upbeat loop in A minor with a driving bass and a light hi-hat, quiet under the effects.
#include "engine/audio/audio_clip.hpp"

namespace duo {

class JetpackSounds {
public:
    static engine::AudioClipRef Moneda();
    static engine::AudioClipRef Explosion();
    static engine::AudioClipRef Aviso();
    static engine::AudioClipRef Misil();
    static engine::AudioClipRef Musica();
};

}  // namespace duo
