/*
 * Synthesizes the game's four sounds, each as a few layered voices with their own pitch, envelope
 * and gain. Every public getter keeps its clip in a local static, so the first call pays for the
 * synthesis and later calls hand back the same clip. Code that looks for a playing sound by
 * comparing clips relies on that.
 */
#include "games/slingpuck/slingpuck_sounds.hpp"

#include "engine/audio/synth.hpp"

using engine::AudioClipRef;
using engine::Envelope;
using engine::Synth;
using engine::Voice;
using engine::Wave;

namespace duo {

namespace {

// All three voices start together, so their gains add up: 0.34 + 0.1 + 0.18 = 0.62 at most.
AudioClipRef MakeGolpe() {
    return Synth("slingpuck knock")
        .Add(Voice::Tone(Wave::Triangle, 520, 0.08f).SweepTo(380).Shape(Envelope::Percussive(0.07f)).Gain(0.34f))
        .Add(Voice::Tone(Wave::Sine, 1150, 0.03f).Shape(Envelope::Percussive(0.025f)).Gain(0.1f))
        .Add(Voice::Noise(0.02f, 4500).Shape(Envelope::Percussive(0.018f)).Gain(0.18f))
        .Build();
}

AudioClipRef MakeTirar() {
    return Synth("slingpuck snap")
        .Add(Voice::Tone(Wave::Saw, 330, 0.16f).SweepTo(95).Shape(Envelope::Percussive(0.15f)).Gain(0.16f))
        .Add(Voice::Tone(Wave::Sine, 180, 0.12f).SweepTo(70).Shape(Envelope::Percussive(0.11f)).Gain(0.22f))
        .Add(Voice::Noise(0.06f, 2500).SweepTo(600).Shape(Envelope::Percussive(0.05f)).Gain(0.12f))
        .Build();
}

// The second note, a fifth above the first, enters at 0.08 s while the first still sounds until
// 0.16 s. Each has a quiet sine an octave up (1568 over 784, 2350 over 1175). With all four
// overlapping the gains reach 0.63.
AudioClipRef MakeGol() {
    const Envelope chime{.attack = 0.003f, .decay = 0.12f, .sustain = 0.35f, .release = 0.12f};
    return Synth("slingpuck through")
        .Add(Voice::Tone(Wave::Triangle, 784, 0.16f).Shape(chime).Gain(0.24f))
        .Add(Voice::Tone(Wave::Sine, 1568, 0.16f).Shape(chime).Gain(0.08f))
        .Add(Voice::Tone(Wave::Triangle, 1175, 0.3f).Shape(chime).Gain(0.24f).At(0.08f))
        .Add(Voice::Tone(Wave::Sine, 2350, 0.3f).Shape(chime).Gain(0.07f).At(0.08f))
        .Build();
}

AudioClipRef MakeProrroga() {
    const Envelope beep{.attack = 0.004f, .decay = 0.03f, .sustain = 0.7f, .release = 0.03f};
    Synth synth("slingpuck extra time");
    const float notes[3] = {880, 988, 1319};
    // The beeps start at 0, 0.14 and 0.28 s. The first two last 0.1 s, which leaves a short
    // silence between them; the last is held for 0.28 s.
    for (int i = 0; i < 3; ++i)
        synth.Add(Voice::Tone(Wave::Square, notes[i], i == 2 ? 0.28f : 0.1f)
                      .Shape(beep)
                      .Gain(0.13f)
                      .At(0.14f * static_cast<float>(i)));
    return synth.Build();
}

}  // namespace

AudioClipRef SlingPuckSounds::Golpe() {
    static const AudioClipRef clip = MakeGolpe();
    return clip;
}

AudioClipRef SlingPuckSounds::Tirar() {
    static const AudioClipRef clip = MakeTirar();
    return clip;
}

AudioClipRef SlingPuckSounds::Gol() {
    static const AudioClipRef clip = MakeGol();
    return clip;
}

AudioClipRef SlingPuckSounds::Prorroga() {
    static const AudioClipRef clip = MakeProrroga();
    return clip;
}

}  // namespace duo
