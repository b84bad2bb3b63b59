/*
 * Synthesizes the game's sounds in code, with no audio files. Each private maker layers voices or
 * note tracks into one clip, and each public accessor holds its clip in a function-local static,
 * so only the first call pays for the synthesis.
 */
#include "games/pinball/pinball_sounds.hpp"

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

// The triangle falls an octave, 180 to 90 Hz, while the much shorter noise burst gives the click
// at the start.
AudioClipRef MakePalanca() {
    return Synth("pinball flipper")
        .Add(Voice::Tone(Wave::Triangle, 180, 0.07f).SweepTo(90).Shape(Envelope::Percussive(0.06f)).Gain(0.34f))
        .Add(Voice::Noise(0.02f, 5000).Shape(Envelope::Percussive(0.015f)).Gain(0.14f))
        .Build();
}

// The second sine sits a fifth above the first (2340 = 1.5 x 1560) and holds its pitch while the
// first falls.
AudioClipRef MakeBumper() {
    return Synth("pinball bumper")
        .Add(Voice::Tone(Wave::Sine, 1560, 0.22f).SweepTo(1240).Shape(Envelope::Percussive(0.2f)).Gain(0.22f))
        .Add(Voice::Tone(Wave::Sine, 2340, 0.12f).Shape(Envelope::Percussive(0.1f)).Gain(0.1f))
        .Add(Voice::Tone(Wave::Square, 520, 0.05f).SweepTo(260).Shape(Envelope::Percussive(0.04f)).Gain(0.08f))
        .Build();
}

// Each track adds up to 3.5 beats, so all three end together; at 220 beats a minute that is about
// 0.95 s.
AudioClipRef MakeGol() {
    const Envelope bright{.attack = 0.005f, .decay = 0.08f, .sustain = 0.5f, .release = 0.06f};
    Sequencer tune(220);
    tune.Track({.wave = Wave::Square, .envelope = bright, .gain = 0.08f}, "G4:0.5 B4:0.5 D5:0.5 G5:0.5 B5:1.5")
        .Track({.wave = Wave::Triangle, .envelope = bright, .gain = 0.2f}, "D4:0.5 G4:0.5 B4:0.5 D5:0.5 G5:1.5")
        .Track({.wave = Wave::Triangle, .envelope = bright, .gain = 0.22f}, "G2:1 D3:1 G3:1.5");
    return tune.Build("pinball goal");
}

// The second note starts at 0.15 s, just after the first ends at 0.14 s, so the two do not
// overlap.
AudioClipRef MakeSaque() {
    const Envelope soft{.attack = 0.01f, .decay = 0.05f, .sustain = 0.6f, .release = 0.05f};
    return Synth("pinball new serve")
        .Add(Voice::Tone(Wave::Triangle, 660, 0.14f).Shape(soft).Gain(0.22f))
        .Add(Voice::Tone(Wave::Triangle, 494, 0.22f).Shape(soft).Gain(0.22f).At(0.15f))
        .Build();
}

}  // namespace

AudioClipRef PinballSounds::Palanca() {
    static const AudioClipRef clip = MakePalanca();
    return clip;
}

AudioClipRef PinballSounds::Bumper() {
    static const AudioClipRef clip = MakeBumper();
    return clip;
}

AudioClipRef PinballSounds::Gol() {
    static const AudioClipRef clip = MakeGol();
    return clip;
}

AudioClipRef PinballSounds::Saque() {
    static const AudioClipRef clip = MakeSaque();
    return clip;
}

}  // namespace duo
