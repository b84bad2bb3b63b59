/*
 * Builds short clips by layering noise and tone voices, giving each layer its own envelope and
 * gain and, where needed, a pitch sweep or a delayed start. The recipes are private to this unit;
 * callers reach them through the static getters, which have no required order among themselves.
 * Callers of one getter share a single clip, so comparing clip references tells whether a given
 * sound is the one playing.
 */
#include "games/slaps/slaps_sounds.hpp"

#include "engine/audio/synth.hpp"

using engine::AudioClipRef;
using engine::Envelope;
using engine::Synth;
using engine::Voice;
using engine::Wave;

namespace duo {

namespace {

AudioClipRef MakeManotazo() {
    return Synth("slaps slap")
        .Add(Voice::Noise(0.09f, 9000).SweepTo(2500).Shape(Envelope::Percussive(0.07f)).Gain(0.5f))
        .Add(Voice::Noise(0.02f).Shape(Envelope::Percussive(0.015f)).Gain(0.3f))
        .Add(Voice::Tone(Wave::Sine, 190, 0.12f).SweepTo(70).Shape(Envelope::Percussive(0.1f)).Gain(0.4f))
        .Build();
}

AudioClipRef MakeManotazoFail() {
    return Synth("slaps miss")
        .Add(Voice::Tone(Wave::Triangle, 140, 0.16f).SweepTo(60).Shape(Envelope::Percussive(0.14f)).Gain(0.42f))
        .Add(Voice::Noise(0.12f, 1400).SweepTo(300).Shape(Envelope::Percussive(0.1f)).Gain(0.22f))
        .Build();
}

AudioClipRef MakeEsquivar() {
    // The 0.03 s attack lets the air swell in, where the percussive shapes used for the slap
    // strike at once.
    const Envelope soplo{.attack = 0.03f, .decay = 0.06f, .sustain = 0.4f, .release = 0.08f};
    return Synth("slaps dodge").Add(Voice::Noise(0.2f, 5000).SweepTo(700).Shape(soplo).Gain(0.24f)).Build();
}

// The two sines lie 30 Hz apart (2730 and 2760), so their sum swells and fades 30 times a second;
// moving one pitch alone changes that rate. The rings start at 0.01 s, on top of the first click,
// and the second click falls at 0.12 s while they still sound.
AudioClipRef MakeGrillete() {
    return Synth("slaps shackle")
        .Add(Voice::Noise(0.03f, 8000).Shape(Envelope::Percussive(0.02f)).Gain(0.3f))
        .Add(Voice::Tone(Wave::Triangle, 1870, 0.45f).Shape(Envelope::Percussive(0.4f)).Gain(0.14f).At(0.01f))
        .Add(Voice::Tone(Wave::Sine, 2730, 0.35f).Shape(Envelope::Percussive(0.3f)).Gain(0.1f).At(0.01f))
        .Add(Voice::Tone(Wave::Sine, 2760, 0.35f).Shape(Envelope::Percussive(0.3f)).Gain(0.1f).At(0.01f))
        .Add(Voice::Noise(0.03f, 6000).Shape(Envelope::Percussive(0.02f)).Gain(0.25f).At(0.12f))
        .Build();
}

// The second note starts at 0.15 s, just past the first one's length of 0.14 s, so changing one of
// these numbers means checking the other.
AudioClipRef MakeTurnoPasa() {
    const Envelope zumbido{.attack = 0.005f, .decay = 0.05f, .sustain = 0.6f, .release = 0.04f};
    return Synth("slaps turn lost")
        .Add(Voice::Tone(Wave::Square, 440, 0.14f).Shape(zumbido).Gain(0.18f))
        .Add(Voice::Tone(Wave::Square, 330, 0.24f).Shape(zumbido).Gain(0.18f).At(0.15f))
        .Build();
}

}  // namespace

AudioClipRef SlapsSounds::Manotazo() {
    // A function-local static is initialised on the first call only, so that call bears the cost
    // of the synthesis and later ones just return the reference.
    static const AudioClipRef clip = MakeManotazo();
    return clip;
}

AudioClipRef SlapsSounds::ManotazoFail() {
    static const AudioClipRef clip = MakeManotazoFail();
    return clip;
}

AudioClipRef SlapsSounds::Esquivar() {
    static const AudioClipRef clip = MakeEsquivar();
    return clip;
}

AudioClipRef SlapsSounds::Grillete() {
    static const AudioClipRef clip = MakeGrillete();
    return clip;
}

AudioClipRef SlapsSounds::TurnoPasa() {
    static const AudioClipRef clip = MakeTurnoPasa();
    return clip;
}

}  // namespace duo
