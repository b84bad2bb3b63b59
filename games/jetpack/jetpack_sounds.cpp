/*
 * Synthesizes the game's effects from layered voices and its tune from three sequenced tracks.
 * Each public getter keeps its clip in a function-local static, so the first call pays for the
 * synthesis and later ones return the same clip. The scene builder asks for all five, which puts
 * that cost at scene building instead of in the middle of play.
 */
#include "games/jetpack/jetpack_sounds.hpp"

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

// The second note starts at 0.06 s, just before the first ends at 0.07 s, so the two join without
// a gap. The quiet sine, an octave above the second note, starts with it and adds sparkle.
AudioClipRef MakeMoneda() {
    return Synth("jetpack coin")
        .Add(Voice::Tone(Wave::Square, 988, 0.07f).Shape(Envelope::Percussive(0.06f)).Gain(0.12f))
        .Add(Voice::Tone(Wave::Square, 1319, 0.22f).Shape(Envelope::Percussive(0.2f)).Gain(0.12f).At(0.06f))
        .Add(Voice::Tone(Wave::Sine, 2637, 0.16f).Shape(Envelope::Percussive(0.14f)).Gain(0.06f).At(0.06f))
        .Build();
}

// All three voices start together and fall in pitch. The short square gives the hit its edge for
// 0.15 s, and the noise, at 0.6 s, outlasts the thump.
AudioClipRef MakeExplosion() {
    return Synth("jetpack explosion")
        .Add(Voice::Noise(0.6f, 3000).SweepTo(250).Shape(Envelope::Percussive(0.55f)).Gain(0.5f))
        .Add(Voice::Tone(Wave::Sine, 110, 0.45f).SweepTo(38).Shape(Envelope::Percussive(0.4f)).Gain(0.45f))
        .Add(Voice::Tone(Wave::Square, 180, 0.15f).SweepTo(90).Shape(Envelope::Percussive(0.12f)).Gain(0.1f))
        .Build();
}

AudioClipRef MakeAviso() {
    const Envelope beep{.attack = 0.004f, .decay = 0.03f, .sustain = 0.7f, .release = 0.02f};
    Synth alarma("jetpack missile warning");
    for (int i = 0; i < 3; ++i) {
        // The beeps start at 0, 0.16 and 0.32 s and last 0.1 s each, which leaves 0.06 s between
        // them; a spacing of 0.1 s or less would run them together. Both voices share the start,
        // so each beep sounds as a fifth (1046 and 1568 Hz).
        const float at = 0.16f * static_cast<float>(i);
        alarma.Add(Voice::Tone(Wave::Square, 1046, 0.1f).Shape(beep).Gain(0.11f).At(at));
        alarma.Add(Voice::Tone(Wave::Triangle, 1568, 0.1f).Shape(beep).Gain(0.1f).At(at));
    }
    return alarma.Build();
}

AudioClipRef MakeMisil() {
    // One envelope and one length for both voices make the noise and the tone swell and fade as a
    // single sound; the slow attack keeps the launch from starting with a click.
    const Envelope soplo{.attack = 0.15f, .decay = 0.2f, .sustain = 0.6f, .release = 0.3f};
    return Synth("jetpack missile launch")
        .Add(Voice::Noise(0.9f, 800).SweepTo(6000).Shape(soplo).Gain(0.35f))
        .Add(Voice::Tone(Wave::Saw, 140, 0.9f).SweepTo(420).Shape(soplo).Gain(0.07f))
        .Build();
}

AudioClipRef MakeMusica() {
    const Instrument lead{.wave = Wave::Square,
                          .envelope = {.attack = 0.005f, .decay = 0.1f, .sustain = 0.4f, .release = 0.04f},
                          .gain = 0.05f};
    const Instrument bass{.wave = Wave::Triangle,
                          .envelope = {.attack = 0.005f, .decay = 0.12f, .sustain = 0.6f, .release = 0.04f},
                          .gain = 0.2f};
    // With no sustain, each hit dies away within its 0.025 s decay, so a one-beat note ticks as
    // briefly as a half-beat one.
    const Instrument hat{.wave = Wave::Noise,
                         .envelope = {.attack = 0.001f, .decay = 0.025f, .sustain = 0, .release = 0.01f},
                         .gain = 0.03f};
    Sequencer tune(150);
    // Each bar adds up to four beats, a note without a number counting as one: the first is 0.5 +
    // 0.5 + 1 + 0.5 + 0.5 + 1. All three tracks have eight bars, 32 beats, so they end together;
    // an edit that changes one track's total would leave them uneven when the tune repeats.
    tune.Track(lead,
               "A4:0.5 C5:0.5 E5 A5:0.5 G5:0.5 E5 | F5:0.5 E5:0.5 D5 C5 D5 | E5:0.5 G5:0.5 B5 G5:0.5 E5:0.5 D5 | "
               "E5:2 - - | A4:0.5 C5:0.5 E5 A5:0.5 B5:0.5 C6 | B5:0.5 A5:0.5 G5 F5 G5 | "
               "E5:0.5 D5:0.5 C5 B4 G4 | A4:2 - -")
        .Track(bass,
               "A2:0.5 A2:0.5 A3:0.5 A2:0.5 A2:0.5 A2:0.5 A3:0.5 A2:0.5 | "
               "F2:0.5 F2:0.5 F3:0.5 F2:0.5 F2:0.5 F2:0.5 F3:0.5 F2:0.5 | "
               "G2:0.5 G2:0.5 G3:0.5 G2:0.5 G2:0.5 G2:0.5 G3:0.5 G2:0.5 | "
               "E2:0.5 E2:0.5 E3:0.5 E2:0.5 E2:0.5 E2:0.5 E3:0.5 E2:0.5 | "
               "A2:0.5 A2:0.5 A3:0.5 A2:0.5 A2:0.5 A2:0.5 A3:0.5 A2:0.5 | "
               "F2:0.5 F2:0.5 F3:0.5 F2:0.5 F2:0.5 F2:0.5 F3:0.5 F2:0.5 | "
               "G2:0.5 G2:0.5 G3:0.5 G2:0.5 E2:0.5 E2:0.5 E3:0.5 E2:0.5 | "
               "A2:0.5 A2:0.5 A3:0.5 A2:0.5 A2:0.5 E2:0.5 A2 ")
        .Track(hat,
               "- C8:0.5 C8:0.5 - C8 | - C8:0.5 C8:0.5 - C8 | - C8:0.5 C8:0.5 - C8 | - C8:0.5 C8:0.5 - C8 | "
               "- C8:0.5 C8:0.5 - C8 | - C8:0.5 C8:0.5 - C8 | - C8:0.5 C8:0.5 - C8 | - C8:0.5 C8:0.5 - -");
    return tune.Build("jetpack tune");
}

}  // namespace

// The static is initialized once even if two threads ask at the same moment, and returning by
// value keeps callers from replacing the stored reference.
AudioClipRef JetpackSounds::Moneda() {
    static const AudioClipRef clip = MakeMoneda();
    return clip;
}

AudioClipRef JetpackSounds::Explosion() {
    static const AudioClipRef clip = MakeExplosion();
    return clip;
}

AudioClipRef JetpackSounds::Aviso() {
    static const AudioClipRef clip = MakeAviso();
    return clip;
}

AudioClipRef JetpackSounds::Misil() {
    static const AudioClipRef clip = MakeMisil();
    return clip;
}

AudioClipRef JetpackSounds::Musica() {
    static const AudioClipRef clip = MakeMusica();
    return clip;
}

}  // namespace duo
