/*
 * Synthesizes the sumo sound effects from layered voices. Each function adds its voices (a
 * waveform or noise with a gain and, where wanted, a pitch sweep, an envelope or a delay) to a
 * Synth and keeps the built clip in a function-local static. The synthesis therefore runs on a
 * function's first call, and later calls return the same clip reference. The functions share no
 * state and can be called in any order.
 */
#include "games/sumo/sumo_sounds.hpp"

#include "engine/audio/synth.hpp"

namespace duo::sumo {

using engine::AudioClipRef;
using engine::Envelope;
using engine::Synth;
using engine::Voice;
using engine::Wave;

AudioClipRef SonidoTurbo() {
    // The square stays an octave below the saw from start to end, 90 to 260 under 180 to 520, so
    // the two rise as one engine note.
    static const AudioClipRef clip =
        Synth("sumo turbo")
            .Add(Voice::Tone(Wave::Saw, 180, 0.18f)
                     .SweepTo(520)
                     .Shape({.attack = 0.005f, .decay = 0.1f, .sustain = 0.5f, .release = 0.06f})
                     .Gain(0.16f))
            .Add(Voice::Tone(Wave::Square, 90, 0.18f).SweepTo(260).Shape(Envelope::Percussive(0.17f)).Gain(0.1f))
            .Add(Voice::Noise(0.2f, 900)
                     .SweepTo(5000)
                     .Shape({.attack = 0.03f, .decay = 0.1f, .sustain = 0.3f, .release = 0.06f})
                     .Gain(0.2f))
            .Build();
    return clip;
}

AudioClipRef SonidoFallo() {
    // The second buzz starts at 0.11 s, after the first one's 0.09 s, and the short gap keeps them
    // apart as two.
    static const AudioClipRef clip = Synth("sumo fallo")
                                         .Add(Voice::Tone(Wave::Square, 150, 0.09f).SweepTo(130).Gain(0.16f))
                                         .Add(Voice::Tone(Wave::Square, 120, 0.12f).SweepTo(100).Gain(0.16f).At(0.11f))
                                         .Build();
    return clip;
}

AudioClipRef SonidoChoque() {
    // The two triangles hold their pitch and outlast the noise and the square, 0.3 s and 0.22 s
    // against 0.14 s and 0.16 s, so the metallic ring is what remains at the end.
    static const AudioClipRef clip =
        Synth("sumo choque")
            .Add(Voice::Noise(0.14f, 3500).SweepTo(600).Shape(Envelope::Percussive(0.13f)).Gain(0.35f))
            .Add(Voice::Tone(Wave::Square, 310, 0.16f).SweepTo(170).Shape(Envelope::Percussive(0.15f)).Gain(0.12f))
            .Add(Voice::Tone(Wave::Triangle, 1480, 0.3f).Shape(Envelope::Percussive(0.28f)).Gain(0.1f))
            .Add(Voice::Tone(Wave::Triangle, 2230, 0.22f).Shape(Envelope::Percussive(0.2f)).Gain(0.05f))
            .Build();
    return clip;
}

AudioClipRef SonidoFuera() {
    // Both voices have the same length and envelope and stay an octave apart, so they fall
    // together as one whistle. With no decay and a sustain of 1 the level holds until the release.
    static const AudioClipRef clip = Synth("sumo fuera")
                                         .Add(Voice::Tone(Wave::Sine, 1400, 0.95f)
                                                  .SweepTo(260)
                                                  .Shape({.attack = 0.02f, .decay = 0, .sustain = 1, .release = 0.2f})
                                                  .Gain(0.28f))
                                         .Add(Voice::Tone(Wave::Triangle, 2800, 0.95f)
                                                  .SweepTo(520)
                                                  .Shape({.attack = 0.02f, .decay = 0, .sustain = 1, .release = 0.2f})
                                                  .Gain(0.05f))
                                         .Build();
    return clip;
}

AudioClipRef SonidoExplosion() {
    // The triangle lasts only 0.25 s and adds weight to the start, while the noise and the bass
    // sine carry the tail.
    static const AudioClipRef clip =
        Synth("sumo explosion")
            .Add(Voice::Noise(0.9f, 3200).SweepTo(180).Shape(Envelope::Percussive(0.85f)).Gain(0.45f))
            .Add(Voice::Tone(Wave::Sine, 75, 0.8f).SweepTo(32).Shape(Envelope::Percussive(0.75f)).Gain(0.4f).At(0.01f))
            .Add(Voice::Tone(Wave::Triangle, 140, 0.25f).SweepTo(60).Shape(Envelope::Percussive(0.22f)).Gain(0.15f))
            .Build();
    return clip;
}

}  // namespace duo::sumo
