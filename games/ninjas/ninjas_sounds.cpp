/*
 * Synthesises the game's sounds in code, so no recordings are loaded. Each public method keeps its
 * clip in a function-local static: the first call runs the matching Make function, and later calls
 * return that clip without rendering it again. The effects are layers of tones and noise added to
 * one Synth and then built, while the tune is four tracks of note text built by a Sequencer.
 */
#include "games/ninjas/ninjas_sounds.hpp"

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

// The saw and the square scale with `tono` and make the voice, while the thud from 130 to 60 and
// the noise stay fixed. With 520 the saw falls from 520 to 286 and the square from 780 to 416, so
// the two yelps differ in pitch but share the same blow.
AudioClipRef MakeOuch(const char* nombre, float tono) {
    const Envelope yelp{.attack = 0.005f, .decay = 0.06f, .sustain = 0.5f, .release = 0.08f};
    return Synth(nombre)
        .Add(Voice::Tone(Wave::Saw, tono, 0.22f).SweepTo(tono * 0.55f).Shape(yelp).Gain(0.16f))
        .Add(Voice::Tone(Wave::Square, tono * 1.5f, 0.16f).SweepTo(tono * 0.8f).Shape(yelp).Gain(0.06f))
        .Add(Voice::Tone(Wave::Sine, 130, 0.16f).SweepTo(60).Shape(Envelope::Percussive(0.14f)).Gain(0.38f))
        .Add(Voice::Noise(0.07f, 2500).Shape(Envelope::Percussive(0.06f)).Gain(0.2f))
        .Build();
}

// The noise and the tone sweep upwards together, 1200 to 6000 and 330 to 880, which is what makes
// the sound rise; the landing's tone falls instead.
AudioClipRef MakeSalto() {
    const Envelope swish{.attack = 0.03f, .decay = 0.08f, .sustain = 0.4f, .release = 0.06f};
    return Synth("ninjas jump")
        .Add(Voice::Noise(0.2f, 1200).SweepTo(6000).Shape(swish).Gain(0.22f))
        .Add(Voice::Tone(Wave::Triangle, 330, 0.14f).SweepTo(880).Shape(Envelope::Percussive(0.13f)).Gain(0.12f))
        .Build();
}

AudioClipRef MakeAterrizaje() {
    return Synth("ninjas land")
        .Add(Voice::Tone(Wave::Sine, 170, 0.09f).SweepTo(80).Shape(Envelope::Percussive(0.08f)).Gain(0.3f))
        .Add(Voice::Noise(0.05f, 1800).Shape(Envelope::Percussive(0.04f)).Gain(0.1f))
        .Build();
}

// The second note starts at 0.06 s, just before the first ends at 0.07 s, so no gap is heard
// between them. The sine at 3952 is an octave above 1976 and starts with it.
AudioClipRef MakeMoneda() {
    return Synth("ninjas coin")
        .Add(Voice::Tone(Wave::Square, 1319, 0.07f).Shape(Envelope::Percussive(0.065f)).Gain(0.1f))
        .Add(Voice::Tone(Wave::Square, 1976, 0.2f).Shape(Envelope::Percussive(0.18f)).Gain(0.1f).At(0.06f))
        .Add(Voice::Tone(Wave::Sine, 3952, 0.15f).Shape(Envelope::Percussive(0.12f)).Gain(0.04f).At(0.06f))
        .Build();
}

AudioClipRef MakeProrroga() {
    Synth gong("ninjas extra time");
    // Ratios that are not whole numbers sound metallic instead of like one plain note. Dividing by
    // the ratio makes the higher partials quieter and shorter: at 4.07 the tone is at about 399,
    // with an envelope of 0.37 s and a gain of 0.074, against 1.5 s and 0.3 for the lowest.
    for (const float armonico : {1.0f, 2.01f, 2.76f, 4.07f})
        gong.Add(Voice::Tone(Wave::Sine, 98 * armonico, 1.6f)
                     .Shape(Envelope::Percussive(1.5f / armonico))
                     .Gain(0.3f / armonico));
    return gong.Add(Voice::Noise(0.08f, 900).Shape(Envelope::Percussive(0.07f)).Gain(0.12f)).Build();
}

AudioClipRef MakeCancion() {
    const Instrument flauta{.wave = Wave::Triangle,
                            .envelope = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.6f, .release = 0.06f},
                            .gain = 0.09f};
    const Instrument bajo{.wave = Wave::Triangle,
                          .envelope = {.attack = 0.005f, .decay = 0.18f, .sustain = 0.3f, .release = 0.04f},
                          .gain = 0.18f};
    const Instrument tambor{.wave = Wave::Sine, .envelope = Envelope::Percussive(0.18f), .gain = 0.22f};
    const Instrument maraca{.wave = Wave::Noise, .envelope = Envelope::Percussive(0.03f), .gain = 0.035f};
    Sequencer tune(126);
    // A note without a number lasts one beat. Each track comes to 32 beats, eight bars of four,
    // and an edit has to keep that sum in all four or they will not end together when the tune
    // loops. The last bass bar, A2 E3 A2:2, is 1 + 1 + 2 = 4.
    tune.Track(flauta, R"(A4:0.5 C5:0.5 D5 E5:0.5 G5:0.5 E5 | D5:0.5 C5:0.5 A4 -:0.5 G4:0.5 A4
                          C5:0.5 D5:0.5 E5 G5:0.5 A5:0.5 G5 | E5:1.5 D5:0.5 E5:2
                          A5:0.5 G5:0.5 E5 D5:0.5 E5:0.5 G5 | E5:0.5 D5:0.5 C5 A4:0.5 C5:0.5 D5
                          E5:0.5 G5:0.5 A5 G5:0.5 E5:0.5 D5 | C5:0.5 D5:0.5 A4:3)")
        .Track(bajo, R"(A2 E3 A2 E3 | G2 D3 G2 D3 | C3 G3 C3 G3 | E2 B2 E2 B2
                        A2 E3 A2 E3 | F2 C3 F2 C3 | G2 D3 G2 D3 | A2 E3 A2:2)")
        .Track(tambor, R"(A1 - A1 - | A1 - A1 - | A1 - A1 - | A1 - A1 A1
                          A1 - A1 - | A1 - A1 - | A1 - A1 - | A1 - A1:2)")
        .Track(maraca, R"(-:0.5 A7:0.5 -:0.5 A7:0.5 -:0.5 A7:0.5 -:0.5 A7:0.5
                          -:0.5 A7:0.5 -:0.5 A7:0.5 -:0.5 A7:0.5 -:0.5 A7:0.5
                          -:0.5 A7:0.5 -:0.5 A7:0.5 -:0.5 A7:0.5 -:0.5 A7:0.5
                          -:0.5 A7:0.5 -:0.5 A7:0.5 -:0.5 A7:0.5 -:0.5 A7:0.5
                          -:0.5 A7:0.5 -:0.5 A7:0.5 -:0.5 A7:0.5 -:0.5 A7:0.5
                          -:0.5 A7:0.5 -:0.5 A7:0.5 -:0.5 A7:0.5 -:0.5 A7:0.5
                          -:0.5 A7:0.5 -:0.5 A7:0.5 -:0.5 A7:0.5 -:0.5 A7:0.5
                          -:0.5 A7:0.5 -:0.5 A7:0.5 -:0.5 A7:0.5 -:0.5 A7:0.5)");  // off-beat, as bright as A7
    return tune.Build("ninjas tune");
}

}  // namespace

AudioClipRef NinjasSounds::Ouch1() {
    static const AudioClipRef clip = MakeOuch("ninjas ouch 1", 520);
    return clip;
}

AudioClipRef NinjasSounds::Ouch2() {
    static const AudioClipRef clip = MakeOuch("ninjas ouch 2", 760);
    return clip;
}

AudioClipRef NinjasSounds::Salto() {
    static const AudioClipRef clip = MakeSalto();
    return clip;
}

AudioClipRef NinjasSounds::Aterrizaje() {
    static const AudioClipRef clip = MakeAterrizaje();
    return clip;
}

AudioClipRef NinjasSounds::Moneda() {
    static const AudioClipRef clip = MakeMoneda();
    return clip;
}

AudioClipRef NinjasSounds::Prorroga() {
    static const AudioClipRef clip = MakeProrroga();
    return clip;
}

// BuildNinjasScene asks for this clip, so when that is the first request, the whole tune is
// rendered while the scene is built and not during play.
AudioClipRef NinjasSounds::Cancion() {
    static const AudioClipRef clip = MakeCancion();
    return clip;
}

}  // namespace duo
