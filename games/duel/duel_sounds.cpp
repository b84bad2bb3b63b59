/*
 * Synthesises the duel's five sounds in code. Each public function builds its clip with the
 * matching Make function on the first call and keeps it in a static, so later calls return the
 * same clip without the cost of making it again.
 */
#include "games/duel/duel_sounds.hpp"

#include <string>

#include "engine/audio/sequencer.hpp"
#include "engine/audio/synth.hpp"

using engine::AudioClipRef;
using engine::Envelope;
using engine::Sequencer;
using engine::Synth;
using engine::Voice;
using engine::Wave;

namespace duo::duel {

namespace {

// All three tracks must fill the same 32 beats, eight bars of four, or they would drift apart when
// the tune repeats. A note without a length in the bass takes one beat.
AudioClipRef MakeFondo() {
    const Envelope pluck{.attack = 0.004f, .decay = 0.25f, .sustain = 0.15f, .release = 0.08f};
    const Envelope whistle{.attack = 0.06f, .decay = 0.1f, .sustain = 0.8f, .release = 0.12f};
    // A shaker on every off-beat of the eight bars.
    std::string shaker;
    // Each pass adds half a beat of silence and half a beat of noise, which makes one beat.
    for (int beat = 0; beat < 32; ++beat) shaker += "-:0.5 C8:0.5 ";
    Sequencer tune(84);
    tune.Track({.wave = Wave::Sine, .envelope = whistle, .gain = 0.16f},
               "E5:2 A5:1 B5:1 | C6:3 B5:1 | A5:2 G5:1 E5:1 | A5:4 | "
               "E5:2 A5:1 B5:1 | C6:2 D6:1 C6:1 | B5:2 G5:1 B5:1 | A5:3 -:1")
        .Track({.wave = Wave::Triangle, .envelope = pluck, .gain = 0.3f},
               "A2 E3 A2 E3 | A2 E3 A2 E3 | G2 D3 G2 D3 | A2 E3 A2 E3 | "
               "A2 E3 A2 E3 | F2 C3 F2 C3 | G2 D3 G2 D3 | A2 E3 A2 E3")
        .Track({.wave = Wave::Noise, .envelope = Envelope::Percussive(0.05f), .gain = 0.05f}, shaker);
    return tune.Build("duel tune");
}

// Two rising beeps: the first ends at 0.07 s and the second starts at 0.09, so a short gap keeps
// them apart.
AudioClipRef MakePalabra() {
    const Envelope beep{.attack = 0.003f, .decay = 0.02f, .sustain = 0.7f, .release = 0.02f};
    return Synth("duel word")
        .Add(Voice::Tone(Wave::Square, 1320, 0.07f).Shape(beep).Gain(0.12f))
        .Add(Voice::Tone(Wave::Square, 1760, 0.09f).Shape(beep).Gain(0.12f).At(0.09f))
        .Add(Voice::Noise(0.2f, 3000).Shape(Envelope::Percussive(0.18f)).Gain(0.03f))
        .Build();
}

// Three layers start together: a falling rush of noise, a low thump sliding from 140 to 45, and a
// 0.02 s click that sharpens the start.
AudioClipRef MakeTiro() {
    return Synth("duel shot")
        .Add(Voice::Noise(0.45f, 9000).SweepTo(700).Shape(Envelope::Percussive(0.4f)).Gain(0.55f))
        .Add(Voice::Tone(Wave::Sine, 140, 0.3f).SweepTo(45).Shape(Envelope::Percussive(0.28f)).Gain(0.5f))
        .Add(Voice::Noise(0.02f).Shape(Envelope::Percussive(0.015f)).Gain(0.35f))
        .Build();
}

// The tones at 155 and 158 are close enough to beat against each other, which roughens the buzz.
// The lower one follows at 0.32 s, after both have ended at 0.28.
AudioClipRef MakeFalta() {
    const Envelope buzz{.attack = 0.005f, .decay = 0.04f, .sustain = 0.8f, .release = 0.05f};
    return Synth("duel foul")
        .Add(Voice::Tone(Wave::Square, 155, 0.28f).Shape(buzz).Gain(0.18f))
        .Add(Voice::Tone(Wave::Square, 158, 0.28f).Shape(buzz).Gain(0.12f))
        .Add(Voice::Tone(Wave::Square, 116, 0.42f).Shape(buzz).Gain(0.2f).At(0.32f))
        .Build();
}

AudioClipRef MakeMareo() {
    const Envelope chirp{.attack = 0.01f, .decay = 0.03f, .sustain = 0.6f, .release = 0.04f};
    Synth synth("duel dizzy");
    for (int i = 0; i < 3; ++i) {
        // The chirps start at 0, 0.18 and 0.36 s. Each lasts 0.11 s, so they do not run into each
        // other.
        const float at = 0.18f * static_cast<float>(i);
        synth.Add(Voice::Tone(Wave::Sine, 2200, 0.11f).SweepTo(3300).Shape(chirp).Gain(0.16f).At(at));
    }
    // The last voice runs from 0.6 to about 0.9 s; the minimum length adds silence up to 1 s,
    // which leaves a pause when the clip repeats.
    return synth.Add(Voice::Tone(Wave::Triangle, 880, 0.3f).SweepTo(620).Shape(chirp).Gain(0.07f).At(0.6f))
        .MinimumLength(1.0f)
        .Build();
}

}  // namespace

AudioClipRef SonidoFondo() {
    static const AudioClipRef clip = MakeFondo();
    return clip;
}

AudioClipRef SonidoPalabra() {
    static const AudioClipRef clip = MakePalabra();
    return clip;
}

AudioClipRef SonidoTiro() {
    static const AudioClipRef clip = MakeTiro();
    return clip;
}

AudioClipRef SonidoFalta() {
    static const AudioClipRef clip = MakeFalta();
    return clip;
}

AudioClipRef SonidoMareo() {
    static const AudioClipRef clip = MakeMareo();
    return clip;
}

}  // namespace duo::duel
