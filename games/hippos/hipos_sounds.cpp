/*
 * Synthesizes the game's clips in code, without sound files. Each private Make function layers
 * voices in a Synth or tracks in a Sequencer, and the public method of the same name keeps the
 * result in a local static. Later calls hand back that same clip, so a playing source can be
 * matched to its sound by comparing references. No clip depends on another, so they may be asked
 * for in any order.
 */
#include "games/hippos/hipos_sounds.hpp"

#include "engine/audio/sequencer.hpp"
#include "engine/audio/synth.hpp"
#include "games/hippos/hipos_look.hpp"

using engine::AudioClipRef;
using engine::Envelope;
using engine::Instrument;
using engine::Sequencer;
using engine::Synth;
using engine::Voice;
using engine::Wave;

namespace duo {

namespace {

// Swish and chomp are one clip, so it has to start together with the lunge for the chomp to meet
// the jaw.
AudioClipRef MakeComer() {
    // The thud and its clicks start a little before the jaw shuts: with the jaw closing at 0.3 s
    // they begin at 0.28 s. Changing kCierra moves them along, but not the swish, which keeps its
    // own 0.13 s.
    const float cierre = hipos::kCierra - 0.02f;
    return Synth("hippos bite")
        .Add(Voice::Noise(0.13f, 1800).SweepTo(4200).Shape({.attack = 0.06f, .release = 0.06f}).Gain(0.1f))
        .Add(Voice::Tone(Wave::Sine, 190, 0.14f).SweepTo(70).Shape(Envelope::Percussive(0.12f)).Gain(0.4f).At(cierre))
        .Add(Voice::Tone(Wave::Triangle, 420, 0.05f)
                 .SweepTo(260)
                 .Shape(Envelope::Percussive(0.04f))
                 .Gain(0.16f)
                 .At(cierre))
        .Add(Voice::Noise(0.03f, 5000).Shape(Envelope::Percussive(0.025f)).Gain(0.12f).At(cierre))
        .Build();
}

// The sine climbs a fifth, 880 to 1320 Hz, while a faint triangle an octave above its start adds
// brightness.
AudioClipRef MakePuntos1() {
    return Synth("hippos point")
        .Add(Voice::Tone(Wave::Sine, 880, 0.12f).SweepTo(1320).Shape(Envelope::Percussive(0.11f)).Gain(0.26f))
        .Add(Voice::Tone(Wave::Triangle, 1760, 0.08f).Shape(Envelope::Percussive(0.07f)).Gain(0.06f))
        .Build();
}

// Each note is a triangle with a quiet sine an octave higher. The second note enters at 0.08 s
// while the first, 0.17 s long, still rings, so the two overlap.
AudioClipRef MakePuntos2() {
    const Envelope campana = Envelope::Percussive(0.16f);
    return Synth("hippos two points")
        .Add(Voice::Tone(Wave::Triangle, 1318.5f, 0.17f).Shape(campana).Gain(0.24f))
        .Add(Voice::Tone(Wave::Sine, 2637, 0.12f).Shape(campana).Gain(0.05f))
        .Add(Voice::Tone(Wave::Triangle, 1760, 0.22f).Shape(Envelope::Percussive(0.2f)).Gain(0.26f).At(0.08f))
        .Add(Voice::Tone(Wave::Sine, 3520, 0.14f).Shape(campana).Gain(0.05f).At(0.08f))
        .Build();
}

// The square runs an octave below the saw at both ends of the sweep (165 under 330, 70 under 140),
// so the two fall together as one voice.
AudioClipRef MakePuntosN() {
    const Envelope zumbido{.attack = 0.005f, .decay = 0.05f, .sustain = 0.7f, .release = 0.08f};
    return Synth("hippos black ball")
        .Add(Voice::Tone(Wave::Saw, 330, 0.3f).SweepTo(140).Shape(zumbido).Gain(0.15f))
        .Add(Voice::Tone(Wave::Square, 165, 0.3f).SweepTo(70).Shape(zumbido).Gain(0.08f))
        .Build();
}

// Each track fills eight bars of four beats, a note without a number lasting one beat. Keep the
// three at 32 beats when editing, or they will not come round together when the tune loops.
AudioClipRef MakeCancion() {
    const Instrument marimba{.wave = Wave::Sine,
                             .envelope = {.attack = 0.002f, .decay = 0.16f, .sustain = 0.12f, .release = 0.05f},
                             .gain = 0.16f};
    const Instrument bajo{.wave = Wave::Triangle,
                          .envelope = {.attack = 0.004f, .decay = 0.12f, .sustain = 0.4f, .release = 0.04f},
                          .gain = 0.2f};
    // With sustain at 0 each hit dies after its 0.03 s decay, however long its half beat is.
    const Instrument maraca{.wave = Wave::Noise,
                            .envelope = {.attack = 0.002f, .decay = 0.03f, .sustain = 0, .release = 0.01f},
                            .gain = 0.03f};
    Sequencer tune(144);
    tune.Track(marimba,
               "F5:0.5 A5:0.5 C6 A5:0.5 F5:0.5 G5 | A5:0.5 Bb5:0.5 C6 D6 C6 | Bb5:0.5 A5:0.5 G5 E5 C5 | "
               "F5:0.5 G5:0.5 A5 F5 - | F5:0.5 A5:0.5 C6 A5:0.5 F5:0.5 G5 | A5:0.5 Bb5:0.5 C6 F6 D6 | "
               "C6:0.5 Bb5:0.5 A5 G5 E5 | F5:2 - -")
        .Track(bajo,
               "F3 C3 F3 C3 | F3 A2 Bb2 C3 | C3 G2 C3 G2 | F3 C3 F2 C3 | "
               "F3 C3 F3 C3 | F3 A2 Bb2 Bb2 | C3 G2 C3 C3 | F3 C3 F2 -")
        .Track(maraca,
               "C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 | C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 "
               "C8:0.5 C8:0.5 | C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 | C8:0.5 C8:0.5 C8:0.5 "
               "C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 | C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 | "
               "C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 | C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 "
               "C8:0.5 C8:0.5 C8:0.5 | C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 -:0.5");
    return tune.Build("hippos tune");
}

}  // namespace

// The static is local so that nothing is synthesized at program start; the first caller waits for
// the build.
AudioClipRef HiposSounds::Comer() {
    static const AudioClipRef clip = MakeComer();
    return clip;
}

AudioClipRef HiposSounds::Puntos1() {
    static const AudioClipRef clip = MakePuntos1();
    return clip;
}

AudioClipRef HiposSounds::Puntos2() {
    static const AudioClipRef clip = MakePuntos2();
    return clip;
}

AudioClipRef HiposSounds::PuntosN() {
    static const AudioClipRef clip = MakePuntosN();
    return clip;
}

AudioClipRef HiposSounds::Cancion() {
    static const AudioClipRef clip = MakeCancion();
    return clip;
}

}  // namespace duo
