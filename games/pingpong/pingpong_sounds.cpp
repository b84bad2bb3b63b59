/*
 * Synthesizes the game's three sounds from layered tones and noise. Each function builds its clip
 * on its first call and returns that same clip from then on.
 */
#include "games/pingpong/pingpong_sounds.hpp"

#include "engine/audio/synth.hpp"

namespace duo::pingpong {

using engine::Envelope;
using engine::Synth;
using engine::Voice;
using engine::Wave;

engine::AudioClipRef SonidoGolpe() {
    // Each envelope is a little shorter than its voice, such as 0.07 within 0.08, so the layer has
    // faded before it is cut.
    static const engine::AudioClipRef clip =
        Synth("pingpong stroke")
            .Add(Voice::Tone(Wave::Sine, 1050, 0.08f).SweepTo(880).Shape(Envelope::Percussive(0.07f)).Gain(0.36f))
            .Add(Voice::Tone(Wave::Triangle, 2100, 0.035f).Shape(Envelope::Percussive(0.03f)).Gain(0.08f))
            .Add(Voice::Noise(0.014f, 5000).Shape(Envelope::Percussive(0.012f)).Gain(0.16f))
            .Build();
    return clip;
}

engine::AudioClipRef SonidoBote() {
    static const engine::AudioClipRef clip =
        Synth("pingpong bounce")
            .Add(Voice::Tone(Wave::Sine, 1560, 0.05f).SweepTo(1380).Shape(Envelope::Percussive(0.045f)).Gain(0.26f))
            .Add(Voice::Noise(0.008f, 7000).Shape(Envelope::Percussive(0.007f)).Gain(0.07f))
            .Build();
    return clip;
}

engine::AudioClipRef SonidoDash() {
    // Attack and decay, 0.05 + 0.1, fill the noise's 0.15 exactly, and with sustain 0 it ends in
    // silence.
    static const engine::AudioClipRef clip =
        Synth("pingpong swing")
            .Add(Voice::Noise(0.15f, 700)
                     .SweepTo(4500)
                     .Shape({.attack = 0.05f, .decay = 0.1f, .sustain = 0, .release = 0})
                     .Gain(0.5f))
            .Build();
    return clip;
}

}  // namespace duo::pingpong
