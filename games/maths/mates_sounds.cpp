/*
 * Synthesises the duel's sounds in code. The short effects layer voices in a Synth, while the
 * winning jingle and the music are written as note tracks for a Sequencer. Each public method
 * builds its clip on the first call and returns that same clip from then on.
 */
#include "games/maths/mates_sounds.hpp"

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

// Two notes rise from 659.3 to 880 Hz, the second entering at 0.1 s while the first still sounds.
// Each has a quieter voice an octave above, at a fifth of its gain.
AudioClipRef MakeNuevaRonda() {
    return Synth("maths new statement")
        .Add(Voice::Tone(Wave::Sine, 659.3f, 0.3f).Shape(Envelope::Percussive(0.28f)).Gain(0.3f))
        .Add(Voice::Tone(Wave::Sine, 1318.5f, 0.2f).Shape(Envelope::Percussive(0.18f)).Gain(0.06f))
        .Add(Voice::Tone(Wave::Sine, 880, 0.4f).Shape(Envelope::Percussive(0.38f)).Gain(0.3f).At(0.1f))
        .Add(Voice::Tone(Wave::Sine, 1760, 0.25f).Shape(Envelope::Percussive(0.22f)).Gain(0.06f).At(0.1f))
        .Build();
}

// The second tone is 1.5 times the first, a fifth above, and the very short noise adds a click at
// the start.
AudioClipRef MakePulsado() {
    const Envelope hard{.attack = 0.002f, .decay = 0.04f, .sustain = 0.5f, .release = 0.03f};
    return Synth("maths press")
        .Add(Voice::Tone(Wave::Square, 740, 0.12f).Shape(hard).Gain(0.16f))
        .Add(Voice::Tone(Wave::Square, 1110, 0.12f).Shape(hard).Gain(0.08f))
        .Add(Voice::Noise(0.02f, 6000).Shape(Envelope::Percussive(0.015f)).Gain(0.12f))
        .Build();
}

AudioClipRef MakeAcierto() {
    const Envelope bright{.attack = 0.004f, .decay = 0.08f, .sustain = 0.5f, .release = 0.08f};
    Sequencer tune(300);
    // The tracks have to last equally long: 0.5 + 0.5 + 0.5 + 2 and 1.5 + 2 are both 3.5 beats.
    // The low G4 therefore enters together with the top C6.
    tune.Track({.wave = Wave::Triangle, .envelope = bright, .gain = 0.24f}, "C5:0.5 E5:0.5 G5:0.5 C6:2")
        .Track({.wave = Wave::Square, .envelope = bright, .gain = 0.06f}, "C6:0.5 E6:0.5 G6:0.5 C7:2")
        .Track({.wave = Wave::Sine, .envelope = bright, .gain = 0.25f}, "C4:1.5 G4:2");
    return tune.Build("maths right");
}

AudioClipRef MakeFallo() {
    const Envelope buzz{.attack = 0.006f, .decay = 0.06f, .sustain = 0.7f, .release = 0.06f};
    // Two falling steps: the lower and longer one starts at 0.22 s, just after the first voice's
    // 0.2 s, with a sine about an octave below it for weight.
    return Synth("maths wrong")
        .Add(Voice::Tone(Wave::Saw, 233, 0.2f).SweepTo(220).Shape(buzz).Gain(0.16f))
        .Add(Voice::Tone(Wave::Saw, 175, 0.42f).SweepTo(150).Shape(buzz).Gain(0.18f).At(0.22f))
        .Add(Voice::Tone(Wave::Sine, 87, 0.42f).Shape(buzz).Gain(0.2f).At(0.22f))
        .Build();
}

AudioClipRef MakeMusica() {
    const Instrument lead{.wave = Wave::Triangle,
                          .envelope = {.attack = 0.005f, .decay = 0.12f, .sustain = 0.35f, .release = 0.05f},
                          .gain = 0.11f};
    const Instrument bass{.wave = Wave::Sine,
                          .envelope = {.attack = 0.005f, .decay = 0.15f, .sustain = 0.5f, .release = 0.05f},
                          .gain = 0.16f};
    // Zero sustain lets the noise die right after its decay, so it stays a tick even on a full
    // beat.
    const Instrument tick{.wave = Wave::Noise,
                          .envelope = {.attack = 0.001f, .decay = 0.03f, .sustain = 0, .release = 0.01f},
                          .gain = 0.035f};
    Sequencer tune(132);
    // A note or rest without a number lasts one beat. Each bar adds up to 4 beats and each track
    // has eight bars, 32 beats, so keep the sums equal when editing or the parts drift apart. The
    // last beat is silent in all three, a short breath before the loop returns.
    tune.Track(lead,
               "E5:0.5 G5:0.5 C6 G5 E5 | F5:0.5 A5:0.5 C6 A5 F5 | D5:0.5 F5:0.5 B5 A5 G5 | E5:0.5 G5:0.5 C6:2 - | "
               "E5:0.5 G5:0.5 C6 D6 C6 | A5:0.5 C6:0.5 F5 A5 F5 | D5:0.5 E5:0.5 F5 G5 B4 | C5:2 - -")
        .Track(bass,
               "C3 G3 C3 G3 | F2 C3 F2 C3 | G2 D3 G2 D3 | C3 G3 C3 G3 | "
               "C3 G3 C3 G3 | F2 C3 F2 C3 | G2 D3 G2 B2 | C3 G2 C3 -")
        .Track(tick,
               "- C8:0.5 C8:0.5 - C8 | - C8:0.5 C8:0.5 - C8 | - C8:0.5 C8:0.5 - C8 | - C8:0.5 C8:0.5 - C8 | "
               "- C8:0.5 C8:0.5 - C8 | - C8:0.5 C8:0.5 - C8 | - C8:0.5 C8:0.5 - C8 | - C8:0.5 C8:0.5 - -");
    return tune.Build("maths tune");
}

}  // namespace

AudioClipRef MatesSounds::NuevaRonda() {
    // C++ initialises a local static once, even if several threads make the first call together.
    static const AudioClipRef clip = MakeNuevaRonda();
    return clip;
}

AudioClipRef MatesSounds::Pulsado() {
    static const AudioClipRef clip = MakePulsado();
    return clip;
}

AudioClipRef MatesSounds::Acierto() {
    static const AudioClipRef clip = MakeAcierto();
    return clip;
}

AudioClipRef MatesSounds::Fallo() {
    static const AudioClipRef clip = MakeFallo();
    return clip;
}

AudioClipRef MatesSounds::Musica() {
    static const AudioClipRef clip = MakeMusica();
    return clip;
}

}  // namespace duo
