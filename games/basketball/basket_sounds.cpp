/*
 * Each public method keeps its clip in a function-local static, so the matching Make function runs
 * on the first call and later calls share its result. The Make functions layer voices on one
 * timeline, where At delays a voice and Build turns the layers into a clip; the tune is written as
 * note tracks for a sequencer instead. No clip depends on another, so they can be asked for in any
 * order.
 */
#include "games/basketball/basket_sounds.hpp"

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

AudioClipRef MakePuntos() {
    const Envelope swish{.attack = 0.02f, .decay = 0.1f, .sustain = 0.4f, .release = 0.12f};
    return Synth("basket swish")
        .Add(Voice::Noise(0.32f, 6000).SweepTo(1800).Shape(swish).Gain(0.2f))
        .Add(Voice::Tone(Wave::Triangle, 1046.5f, 0.25f).Shape(Envelope::Percussive(0.22f)).Gain(0.2f).At(0.05f))
        .Add(Voice::Tone(Wave::Triangle, 1568, 0.35f).Shape(Envelope::Percussive(0.32f)).Gain(0.18f).At(0.14f))
        .Build();
}

AudioClipRef MakeExplosion() {
    const Envelope bright{.attack = 0.004f, .decay = 0.08f, .sustain = 0.5f, .release = 0.08f};
    return Synth("basket streak")
        .Add(Voice::Noise(0.5f, 5000).SweepTo(300).Shape(Envelope::Percussive(0.45f)).Gain(0.3f))
        .Add(Voice::Tone(Wave::Sine, 90, 0.4f).SweepTo(45).Shape(Envelope::Percussive(0.35f)).Gain(0.35f))
        .Add(Voice::Tone(Wave::Square, 523.3f, 0.19f).Shape(bright).Gain(0.07f).At(0.05f))
        .Add(Voice::Tone(Wave::Square, 659.3f, 0.19f).Shape(bright).Gain(0.07f).At(0.24f))
        .Add(Voice::Tone(Wave::Square, 784, 0.19f).Shape(bright).Gain(0.07f).At(0.43f))
        .Add(Voice::Tone(Wave::Triangle, 1046.5f, 0.6f).Shape(bright).Gain(0.2f).At(0.62f))
        .Add(Voice::Tone(Wave::Triangle, 1318.5f, 0.6f).Shape(bright).Gain(0.12f).At(0.62f))
        .Build();
}

AudioClipRef MakeRebote() {
    return Synth("basket bounce")
        .Add(Voice::Tone(Wave::Sine, 150, 0.14f).SweepTo(60).Shape(Envelope::Percussive(0.12f)).Gain(0.4f))
        .Add(Voice::Noise(0.02f, 2500).Shape(Envelope::Percussive(0.018f)).Gain(0.1f))
        .Build();
}

AudioClipRef MakePelota() {
    return Synth("basket new ball")
        .Add(Voice::Tone(Wave::Sine, 520, 0.12f).SweepTo(780).Shape(Envelope::Percussive(0.1f)).Gain(0.22f))
        .Add(Voice::Tone(Wave::Triangle, 1040, 0.08f).Shape(Envelope::Percussive(0.06f)).Gain(0.06f))
        .Build();
}

AudioClipRef MakeLanzamiento() {
    // The attack takes a quarter of the 0.24 s, so the noise swells in instead of striking.
    const Envelope whoosh{.attack = 0.06f, .decay = 0.05f, .sustain = 0.6f, .release = 0.1f};
    return Synth("basket throw").Add(Voice::Noise(0.24f, 900).SweepTo(4200).Shape(whoosh).Gain(0.18f)).Build();
}

AudioClipRef MakeCancion() {
    const Instrument bass{.wave = Wave::Triangle,
                          .envelope = {.attack = 0.005f, .decay = 0.12f, .sustain = 0.45f, .release = 0.05f},
                          .gain = 0.22f};
    const Instrument pluck{.wave = Wave::Square,
                           .envelope = {.attack = 0.003f, .decay = 0.09f, .sustain = 0.15f, .release = 0.04f},
                           .gain = 0.06f};
    const Instrument hat{.wave = Wave::Noise,
                         .envelope = {.attack = 0.001f, .decay = 0.03f, .sustain = 0, .release = 0.01f},
                         .gain = 0.04f};
    Sequencer tune(104);
    // The tracks must stay equal in length or the loop drifts apart: each bar adds up to 4 beats,
    // a note or rest without a number counting as 1. The first pluck bar is 1 + 0.5 + 0.5 + 1 +
    // 0.5 + 0.5 = 4. Four bars at 104 beats a minute last about 9.2 s.
    tune.Track(bass, "C3 E3 G3 A3 | F2 A2 C3 D3 | G2 B2 D3 F3 | C3 G2 A2 B2")
        .Track(pluck,
               "- G4:0.5 C5:0.5 - E5:0.5 G4:0.5 | - A4:0.5 C5:0.5 - F5:0.5 A4:0.5 | "
               "- B4:0.5 D5:0.5 - F5:0.5 B4:0.5 | - G4:0.5 C5:0.5 E5 -")
        .Track(hat,
               "C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 | "
               "C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 | "
               "C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 | "
               "C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5");
    return tune.Build("basket tune");
}

}  // namespace

AudioClipRef BasketSounds::Puntos() {
    // Callers must get the same clip each time, as the test rig finds playing sounds by comparing
    // a source's clip with this one.
    static const AudioClipRef clip = MakePuntos();
    return clip;
}

AudioClipRef BasketSounds::Explosion() {
    static const AudioClipRef clip = MakeExplosion();
    return clip;
}

AudioClipRef BasketSounds::Rebote() {
    static const AudioClipRef clip = MakeRebote();
    return clip;
}

AudioClipRef BasketSounds::Pelota() {
    static const AudioClipRef clip = MakePelota();
    return clip;
}

AudioClipRef BasketSounds::Lanzamiento() {
    static const AudioClipRef clip = MakeLanzamiento();
    return clip;
}

AudioClipRef BasketSounds::Cancion() {
    static const AudioClipRef clip = MakeCancion();
    return clip;
}

}  // namespace duo
