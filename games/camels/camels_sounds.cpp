/*
 * Synthesizes the match's sounds from tones, noise and a short score, with no audio files. Each
 * public method keeps its clip in a function-local static: the first call runs the matching Make
 * function and later calls return the same clip. The effects are stacks of voices, each with its
 * own start offset, mixed by Build, while the tune is a set of parallel tracks that have to add up
 * to the same length.
 */
#include "games/camels/camels_sounds.hpp"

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

// The noise starts 0.01 s after the knock and lasts 0.14 s, so it outlives the 0.09 s tone and is
// what is heard last.
AudioClipRef MakeLanzar() {
    return Synth("camels shot")
        .Add(Voice::Tone(Wave::Triangle, 420, 0.09f).SweepTo(170).Shape(Envelope::Percussive(0.08f)).Gain(0.34f))
        .Add(Voice::Noise(0.14f, 2400).SweepTo(600).Shape(Envelope::Percussive(0.12f)).Gain(0.12f).At(0.01f))
        .Build();
}

AudioClipRef MakeRecarga() {
    Synth synth("camels refill");
    const float tonos[] = {1300, 1550, 1850};
    // The clicks start at 0, 0.07 and 0.14 s and last 0.05 s each. That leaves 0.02 s of silence
    // between them, which keeps them apart as three.
    for (int i = 0; i < 3; ++i)
        synth.Add(Voice::Tone(Wave::Triangle, tonos[i], 0.05f)
                      .Shape(Envelope::Percussive(0.04f))
                      .Gain(0.16f)
                      .At(0.07f * static_cast<float>(i)));
    return synth.Build();
}

AudioClipRef MakePuntos() {
    // Both notes share this envelope. Each has a much quieter voice an octave above it (987.8 and
    // 1975.5, 1318.5 and 2637), which brightens it without being heard as a further note.
    const Envelope bell{.attack = 0.003f, .decay = 0.25f, .sustain = 0.15f, .release = 0.15f};
    return Synth("camels points")
        .Add(Voice::Tone(Wave::Sine, 987.8f, 0.3f).Shape(bell).Gain(0.26f))
        .Add(Voice::Tone(Wave::Sine, 1975.5f, 0.2f).Shape(bell).Gain(0.05f))
        .Add(Voice::Tone(Wave::Sine, 1318.5f, 0.42f).Shape(bell).Gain(0.28f).At(0.09f))
        .Add(Voice::Tone(Wave::Triangle, 2637, 0.25f).Shape(bell).Gain(0.04f).At(0.09f))
        .Build();
}

// The second step starts at 0.25 s, the middle of the loop. Its last voice ends at 0.33 s, so the
// minimum length adds the silence up to 0.5 s. Without it the loop would restart early and the
// steps would limp.
AudioClipRef MakeMovimiento() {
    return Synth("camels steps")
        .Add(Voice::Tone(Wave::Sine, 150, 0.08f).SweepTo(90).Shape(Envelope::Percussive(0.07f)).Gain(0.22f))
        .Add(Voice::Noise(0.05f, 900).Shape(Envelope::Percussive(0.04f)).Gain(0.08f))
        .Add(Voice::Tone(Wave::Sine, 130, 0.08f).SweepTo(80).Shape(Envelope::Percussive(0.07f)).Gain(0.18f).At(0.25f))
        .Add(Voice::Noise(0.05f, 800).Shape(Envelope::Percussive(0.04f)).Gain(0.07f).At(0.25f))
        .MinimumLength(0.5f)
        .Build();
}

// The very short noise marks the hit, and the long falling sine carries the spring.
AudioClipRef MakeCochque() {
    return Synth("camels bumper")
        .Add(Voice::Tone(Wave::Sine, 640, 0.18f).SweepTo(300).Shape(Envelope::Percussive(0.16f)).Gain(0.3f))
        .Add(Voice::Tone(Wave::Square, 1280, 0.05f).SweepTo(700).Shape(Envelope::Percussive(0.04f)).Gain(0.05f))
        .Add(Voice::Noise(0.02f, 5000).Shape(Envelope::Percussive(0.015f)).Gain(0.1f))
        .Build();
}

AudioClipRef MakeCancion() {
    const Instrument pluck{.wave = Wave::Triangle,
                           .envelope = {.attack = 0.004f, .decay = 0.16f, .sustain = 0.25f, .release = 0.05f},
                           .gain = 0.12f};
    // A saw wave is rich in overtones, so it gets less than a third of the lead's gain to stay
    // beneath it.
    const Instrument drone{.wave = Wave::Saw,
                           .envelope = {.attack = 0.05f, .decay = 0.2f, .sustain = 0.6f, .release = 0.1f},
                           .gain = 0.035f};
    const Instrument bass{.wave = Wave::Sine,
                          .envelope = {.attack = 0.005f, .decay = 0.15f, .sustain = 0.4f, .release = 0.05f},
                          .gain = 0.16f};
    // With no sustain a stroke dies about 0.05 s after it starts, however long its note is.
    const Instrument drum{.wave = Wave::Noise,
                          .envelope = {.attack = 0.001f, .decay = 0.05f, .sustain = 0, .release = 0.01f},
                          .gain = 0.05f};
    // Every track holds eight bars of four beats, where a note or rest without a figure counts as
    // one. Bar 2 of the lead, for example, is 0.5 + 0.5 + 1 + 2. A change of length in one track
    // needs the same in the others, or they drift apart.
    Sequencer tune(112);
    tune.Track(pluck,
               "E5:0.5 F5:0.5 G#5 A5 G#5 | F5:0.5 E5:0.5 F5 E5:2 | E5:0.5 F5:0.5 G#5 A5 B5 | C6:0.5 B5:0.5 A5 G#5:2 | "
               "A5:0.5 G#5:0.5 F5 G#5 A5 | G#5:0.5 F5:0.5 E5 F5:2 | E5:0.5 F5:0.5 G#5 F5 E5 | D5:0.5 F5:0.5 E5:3")
        .Track(drone, "E3:4 | E3:4 | E3:4 | A2:4 | D3:4 | E3:4 | E3:4 | E3:4")
        .Track(bass, "E2 - B2 - | E2 - B2 - | E2 - B2 - | A2 - E3 - | D2 - A2 - | E2 - B2 - | E2 - B2 - | E2 - E2 -")
        .Track(drum,
               "C6 - C4:0.5 C4:0.5 - | C6 - C4:0.5 C4:0.5 - | C6 - C4:0.5 C4:0.5 - | C6 - C4:0.5 C4:0.5 - | "
               "C6 - C4:0.5 C4:0.5 - | C6 - C4:0.5 C4:0.5 - | C6 - C4:0.5 C4:0.5 - | C6 C4 C4:0.5 C4:0.5 -");
    return tune.Build("camels tune");
}

}  // namespace

AudioClipRef CamelsSounds::Lanzar() {
    static const AudioClipRef clip = MakeLanzar();
    return clip;
}

AudioClipRef CamelsSounds::Recarga() {
    static const AudioClipRef clip = MakeRecarga();
    return clip;
}

AudioClipRef CamelsSounds::Puntos() {
    static const AudioClipRef clip = MakePuntos();
    return clip;
}

AudioClipRef CamelsSounds::Movimiento() {
    static const AudioClipRef clip = MakeMovimiento();
    return clip;
}

// Asked for once for each circular bumper while the fields are built; they all share this one
// clip.
AudioClipRef CamelsSounds::Cochque() {
    static const AudioClipRef clip = MakeCochque();
    return clip;
}

AudioClipRef CamelsSounds::Cancion() {
    static const AudioClipRef clip = MakeCancion();
    return clip;
}

}  // namespace duo
