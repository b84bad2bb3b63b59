/*
 * Layers three voices into one clip: noise sweeping from 3200 down to 700 that has decayed to
 * silence by 0.2 s (0.03 attack + 0.17 decay), just as two short tones strike together.
 */
#include "games/magicbox/magicbox_sounds.hpp"

#include "engine/audio/synth.hpp"

namespace duo {

engine::AudioClipRef SonidoMovimiento() {
    using engine::Envelope;
    using engine::Voice;
    using engine::Wave;
    // Synthesized on the first call only; later calls return this same clip.
    static const engine::AudioClipRef clip =
        engine::Synth("magic box move")
            .Add(Voice::Noise(0.22f, 3200)
                     .SweepTo(700)
                     .Shape({.attack = 0.03f, .decay = 0.17f, .sustain = 0, .release = 0.02f})
                     .Gain(0.22f))
            .Add(Voice::Tone(Wave::Triangle, 330, 0.12f)
                     .SweepTo(220)
                     .Shape(Envelope::Percussive(0.11f))
                     .Gain(0.32f)
                     .At(0.2f))
            .Add(Voice::Tone(Wave::Sine, 660, 0.07f).Shape(Envelope::Percussive(0.06f)).Gain(0.1f).At(0.2f))
            .Build();
    return clip;
}

}  // namespace duo
