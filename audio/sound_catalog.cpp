/*
 * Synthesizes the shared clips in code, so no sound files are read. Short effects layer a few
 * voices in a Synth, while the fanfares and the menu loop are note strings, one per track, played
 * by a Sequencer. Each public getter keeps its clip in a local static: the first call runs the
 * matching Make function and later calls return the same clip.
 */
#include "audio/sound_catalog.hpp"

#include <string>
#include <string_view>

#include "engine/audio/sequencer.hpp"
#include "engine/audio/synth.hpp"

using engine::AudioClipRef;
using engine::Envelope;
using engine::Instrument;
using engine::Sequencer;
using engine::Synth;
using engine::Voice;
using engine::Wave;

namespace duo {

namespace {

// A name that cannot be read as a note falls back to 440 Hz, so a typo here is heard as a wrong
// pitch and raises no error.
float Hz(std::string_view note) { return engine::NoteFrequency(note).value_or(440); }

// Each copy is followed by a space, which keeps the last note of one from running into the first
// of the next. A count of zero gives an empty line.
std::string Repeat(std::string_view bar, int times) {
    std::string line;
    for (int i = 0; i < times; ++i) line.append(bar).append(" ");
    return line;
}

AudioClipRef MakeButtonClick() {
    return Synth("button click")
        .Add(Voice::Tone(Wave::Triangle, 1800, 0.045f).SweepTo(1100).Shape(Envelope::Percussive(0.04f)).Gain(0.35f))
        .Add(Voice::Noise(0.012f, 6000).Shape(Envelope::Percussive(0.01f)).Gain(0.15f))
        .Build();
}

// The overtone an octave up has half the length and a quarter of the gain of the main tone, so it
// colours only the start of the tick.
AudioClipRef MakeCountdownTick() {
    return Synth("countdown tick")
        .Add(Voice::Tone(Wave::Sine, Hz("A5"), 0.16f).Shape(Envelope::Percussive(0.15f)).Gain(0.4f))
        .Add(Voice::Tone(Wave::Triangle, Hz("A6"), 0.08f).Shape(Envelope::Percussive(0.07f)).Gain(0.1f))
        .Build();
}

// A root, its fifth and the root an octave down, with no third. The gains add up to 0.52, close to
// the 0.6 peak the sound test allows, so raise one only by lowering another.
AudioClipRef MakeCountdownGo() {
    const Envelope ring{.attack = 0.005f, .decay = 0.25f, .sustain = 0.35f, .release = 0.15f};
    return Synth("countdown go")
        .Add(Voice::Tone(Wave::Sine, Hz("A6"), 0.5f).Shape(ring).Gain(0.3f))
        .Add(Voice::Tone(Wave::Triangle, Hz("E6"), 0.5f).Shape(ring).Gain(0.15f))
        .Add(Voice::Tone(Wave::Square, Hz("A5"), 0.5f).Shape(ring).Gain(0.07f))
        .Build();
}

AudioClipRef MakeMatchFanfare() {
    const Envelope brass{.attack = 0.01f, .decay = 0.12f, .sustain = 0.65f, .release = 0.1f};
    // Each track adds up to 6 beats, a note without a number lasting one: 6 * 60 / 150 = 2.4 s.
    // All three reach their held last note together at beat 3.
    Sequencer fanfare(150);
    fanfare.Track({.wave = Wave::Square, .envelope = brass, .gain = 0.1f}, "G4:0.5 C5:0.5 E5:0.5 G5 E5:0.5 G5:3")
        .Track({.wave = Wave::Triangle, .envelope = brass, .gain = 0.16f}, "E4:0.5 G4:0.5 C5:0.5 E5 C5:0.5 E5:3")
        .Track({.wave = Wave::Triangle, .envelope = brass, .gain = 0.24f}, "C3:1.5 G2:1.5 C3:3");
    return fanfare.Build("match fanfare");
}

AudioClipRef MakeChampionFanfare() {
    const Envelope brass{.attack = 0.01f, .decay = 0.15f, .sustain = 0.7f, .release = 0.2f};
    // 8 beats a track, about 3.6 s at this tempo; the closing chord starts at beat 4 in all three,
    // so a change to one run must keep that sum.
    Sequencer fanfare(132);
    fanfare.Track({.wave = Wave::Square, .envelope = brass, .gain = 0.1f}, "C5:0.5 E5:0.5 G5:0.5 C6 G5:0.5 C6:0.5 E6:0.5 G6:4")
        .Track({.wave = Wave::Triangle, .envelope = brass, .gain = 0.16f}, "G4:0.5 C5:0.5 E5:0.5 G5 E5:0.5 G5:0.5 C6:0.5 E6:4")
        .Track({.wave = Wave::Triangle, .envelope = brass, .gain = 0.24f}, "C3:1 G2:1 C3:1 E3:0.5 G3:0.5 C4:4");
    return fanfare.Build("champion fanfare");
}

AudioClipRef MakeMenuLoop() {
    const Instrument lead{.wave = Wave::Square,
                          .envelope = {.attack = 0.005f, .decay = 0.12f, .sustain = 0.5f, .release = 0.05f},
                          .gain = 0.1f};
    const Instrument bass{.wave = Wave::Triangle,
                          .envelope = {.attack = 0.005f, .decay = 0.2f, .sustain = 0.6f, .release = 0.04f},
                          .gain = 0.28f};
    const Instrument hat{.wave = Wave::Noise, .envelope = Envelope::Percussive(0.04f), .gain = 0.06f};
    // Each track must fill the same 32 beats, or the parts would no longer meet where the loop
    // comes round. The lead's closing two-beat rest leaves about 0.7 s for the bass and hat alone
    // before the tune restarts.
    Sequencer tune(168);
    tune.Track(lead, R"(E5 G5 C6 G5            | A5:1.5 G5:0.5 E5:2   | F5 A5 C6 A5 | G5:2 F5:0.5 E5:0.5 D5
                        E5:0.5 F5:0.5 G5 C6 E6 | D6:1.5 C6:0.5 A5:2   | F5 A5 G5 B5 | C6:2 -:2)")
        .Track(bass, R"(C3 G3 C3 G3 | A2 E3 A2 E3 | F2 C3 F2 C3 | G2 D3 G2 D3
                        C3 G3 C3 G3 | A2 E3 A2 E3 | F2 C3 G2 D3 | C3 G3 C3:2)")
        .Track(hat, Repeat("-:0.5 A7:0.5", 32));  // off-beat hiss, its cutoff as bright as A7
    return tune.Build("menu loop");
}

AudioClipRef MakeSplash() {
    // A rising C major arpeggio of bell-like notes that ring on under one another.
    Synth chime("splash");
    float start = 0;
    for (std::string_view note : {"C5", "E5", "G5", "C6"}) {
        const float hz = Hz(note);
        // The starts are 0, 0.09, 0.18 and 0.27 s, so the rings are 1.2, 1.11, 1.02 and 0.93 s and
        // all end at 1.2 s. A start of 1.2 s or more would leave no ring at all.
        const float ring = 1.2f - start;  // every note dies away by the same moment
        chime.Add(Voice::Tone(Wave::Sine, hz, ring).Shape(Envelope::Percussive(ring)).Gain(0.16f).At(start))
            .Add(Voice::Tone(Wave::Sine, 2 * hz, 0.4f).Shape(Envelope::Percussive(0.35f)).Gain(0.04f).At(start));
        start += 0.09f;
    }
    return chime.Build();
}

// Attack and decay add up to the voice's full 0.32 s and the sustain is 0, so the noise has faded
// out just as it ends. Change the length and the envelope together. The gain can exceed 1 because
// the low-pass takes away much of the noise's level.
AudioClipRef MakeSwordSwoosh() {
    // Air brightening as the blade passes: noise whose low-pass opens up, swelling then dying away.
    return Synth("sword swoosh")
        .Add(Voice::Noise(0.32f, 400)
                 .SweepTo(6000)
                 .Shape({.attack = 0.12f, .decay = 0.2f, .sustain = 0, .release = 0})
                 .Gain(1.2f))
        .Build();
}

}  // namespace

// The language runs a local static's initialiser once, even if two threads make the first call
// together.
AudioClipRef SoundCatalog::ButtonClick() {
    static const AudioClipRef clip = MakeButtonClick();
    return clip;
}

AudioClipRef SoundCatalog::CountdownTick() {
    static const AudioClipRef clip = MakeCountdownTick();
    return clip;
}

AudioClipRef SoundCatalog::CountdownGo() {
    static const AudioClipRef clip = MakeCountdownGo();
    return clip;
}

AudioClipRef SoundCatalog::MatchFanfare() {
    static const AudioClipRef clip = MakeMatchFanfare();
    return clip;
}

AudioClipRef SoundCatalog::ChampionFanfare() {
    static const AudioClipRef clip = MakeChampionFanfare();
    return clip;
}

// The longest clip here, so its first call has the most samples to synthesize; asking for it early
// moves that cost away from the moment the tune starts.
AudioClipRef SoundCatalog::MenuLoop() {
    static const AudioClipRef clip = MakeMenuLoop();
    return clip;
}

AudioClipRef SoundCatalog::Splash() {
    static const AudioClipRef clip = MakeSplash();
    return clip;
}

AudioClipRef SoundCatalog::SwordSwoosh() {
    static const AudioClipRef clip = MakeSwordSwoosh();
    return clip;
}

}  // namespace duo
