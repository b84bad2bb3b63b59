/*
 * Synthesizes the match's four sound effects in code, with no audio files. Three are layers of
 * tones and noise, while the goal tune is sequenced from written notes. Each public method keeps
 * its clip in a static local, so later calls return the same reference; the match tests rely on
 * this when they find a playing sound by comparing clips.
 */
#include "games/airhockey/hockey_sounds.hpp"

#include "engine/audio/sequencer.hpp"
#include "engine/audio/synth.hpp"

using engine::AudioClipRef;
using engine::Envelope;
using engine::Sequencer;
using engine::Synth;
using engine::Voice;
using engine::Wave;

namespace duo {

namespace {

// The gains add up to 0.58, so the three layers stay below full scale even if their peaks meet.
AudioClipRef MakeGolpe() {
    return Synth("hockey hit")
        .Add(Voice::Tone(Wave::Triangle, 1250, 0.07f).SweepTo(820).Shape(Envelope::Percussive(0.06f)).Gain(0.32f))
        .Add(Voice::Tone(Wave::Sine, 2600, 0.03f).Shape(Envelope::Percussive(0.025f)).Gain(0.1f))
        .Add(Voice::Noise(0.025f, 7000).Shape(Envelope::Percussive(0.02f)).Gain(0.16f))
        .Build();
}

// Each track must last the same 3 beats, which is 0.9 s at 200 beats a minute. The second bass
// note falls on beat 1.5, together with the long last note of the upper two.
AudioClipRef MakeGol() {
    const Envelope bright{.attack = 0.005f, .decay = 0.08f, .sustain = 0.55f, .release = 0.06f};
    Sequencer tune(200);
    tune.Track({.wave = Wave::Square, .envelope = bright, .gain = 0.09f}, "C5:0.5 E5:0.5 G5:0.5 C6:1.5")
        .Track({.wave = Wave::Triangle, .envelope = bright, .gain = 0.2f}, "E4:0.5 G4:0.5 C5:0.5 E5:1.5")
        .Track({.wave = Wave::Triangle, .envelope = bright, .gain = 0.22f}, "C3:1.5 C3:1.5");
    return tune.Build("hockey goal");
}

// The tones are 40 Hz apart, so they beat 40 times a second; their equal gains make the beating
// deepest.
AudioClipRef MakeInicio() {
    const Envelope blow{.attack = 0.015f, .decay = 0.05f, .sustain = 0.8f, .release = 0.06f};
    return Synth("hockey whistle")
        .Add(Voice::Tone(Wave::Sine, 2350, 0.32f).Shape(blow).Gain(0.16f))
        .Add(Voice::Tone(Wave::Sine, 2390, 0.32f).Shape(blow).Gain(0.16f))
        .Add(Voice::Noise(0.32f, 4500).Shape(blow).Gain(0.03f))
        .Build();
}

// The lower note enters at 0.15 s, just after the first one's 0.14 s, so the two are heard in
// turn.
AudioClipRef MakeCambio() {
    const Envelope buzz{.attack = 0.005f, .decay = 0.05f, .sustain = 0.6f, .release = 0.04f};
    return Synth("hockey possession")
        .Add(Voice::Tone(Wave::Square, 392, 0.14f).Shape(buzz).Gain(0.2f))
        .Add(Voice::Tone(Wave::Square, 294, 0.22f).Shape(buzz).Gain(0.2f).At(0.15f))
        .Build();
}

}  // namespace

AudioClipRef HockeySounds::Golpe() {
    static const AudioClipRef clip = MakeGolpe();
    return clip;
}

AudioClipRef HockeySounds::Gol() {
    static const AudioClipRef clip = MakeGol();
    return clip;
}

AudioClipRef HockeySounds::Inicio() {
    static const AudioClipRef clip = MakeInicio();
    return clip;
}

AudioClipRef HockeySounds::Cambio() {
    static const AudioClipRef clip = MakeCambio();
    return clip;
}

}  // namespace duo
