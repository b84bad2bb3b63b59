/*
 * Mixes the four effects from layers of tones and filtered noise, each layer with its own length,
 * loudness envelope, gain and, where needed, a delayed start. The recipes are private to this
 * unit; the public getters each keep the result in a function-local static. The first call pays
 * for the synthesis and later calls hand back the same clip, so comparing references is enough to
 * recognise a sound.
 */
#include "games/spaceships/spaceships_sounds.hpp"

#include "engine/audio/synth.hpp"

using engine::AudioClipRef;
using engine::Envelope;
using engine::Synth;
using engine::Voice;
using engine::Wave;

namespace duo {

namespace {

// The two swept tones start 7 Hz apart (280 and 287) and end 20 Hz apart (760 and 780), so their
// beating quickens as they rise. The high ping starts at 0.08 s and lasts 0.2 s, ending at 0.28 s,
// inside the 0.3 s of the sweep.
AudioClipRef MakeEscudo() {
    const Envelope hum{.attack = 0.02f, .decay = 0.08f, .sustain = 0.6f, .release = 0.1f};
    return Synth("ships shield")
        .Add(Voice::Tone(Wave::Triangle, 280, 0.3f).SweepTo(760).Shape(hum).Gain(0.32f))
        .Add(Voice::Tone(Wave::Sine, 287, 0.3f).SweepTo(780).Shape(hum).Gain(0.22f))
        .Add(Voice::Tone(Wave::Sine, 1520, 0.2f).Shape(Envelope::Percussive(0.18f)).Gain(0.05f).At(0.08f))
        .Add(Voice::Noise(0.22f, 5000).SweepTo(9000).Shape(hum).Gain(0.06f))
        .Build();
}

AudioClipRef MakeRoto() {
    return Synth("ships rock break")
        .Add(Voice::Noise(0.22f, 2400).SweepTo(700).Shape(Envelope::Percussive(0.2f)).Gain(0.42f))
        .Add(Voice::Noise(0.06f, 6000).Shape(Envelope::Percussive(0.05f)).Gain(0.16f))
        .Add(Voice::Tone(Wave::Sine, 170, 0.15f).SweepTo(70).Shape(Envelope::Percussive(0.14f)).Gain(0.3f))
        .Build();
}

AudioClipRef MakeImpacto() {
    return Synth("ships hit")
        .Add(Voice::Tone(Wave::Square, 210, 0.32f).SweepTo(95).Shape(Envelope::Percussive(0.3f)).Gain(0.16f))
        .Add(Voice::Tone(Wave::Triangle, 1180, 0.2f).SweepTo(900).Shape(Envelope::Percussive(0.18f)).Gain(0.12f))
        .Add(Voice::Tone(Wave::Sine, 90, 0.25f).SweepTo(45).Shape(Envelope::Percussive(0.22f)).Gain(0.4f))
        .Add(Voice::Noise(0.12f, 3500).Shape(Envelope::Percussive(0.1f)).Gain(0.25f))
        .Build();
}

// The rumble sets the length of 1.4 s: the boom ends at 1.02 s and the late burst at 0.75 s.
AudioClipRef MakeDestruida() {
    return Synth("ships explosion")
        .Add(Voice::Noise(1.4f, 3200).SweepTo(160).Shape(Envelope::Percussive(1.3f)).Gain(0.6f))
        .Add(Voice::Tone(Wave::Sine, 75, 1.0f).SweepTo(28).Shape(Envelope::Percussive(0.95f)).Gain(0.5f).At(0.02f))
        .Add(Voice::Noise(0.5f, 900).Shape(Envelope::Percussive(0.45f)).Gain(0.3f).At(0.25f))
        .Build();
}

}  // namespace

AudioClipRef NavesSounds::Escudo() {
    static const AudioClipRef clip = MakeEscudo();
    return clip;
}

AudioClipRef NavesSounds::Roto() {
    static const AudioClipRef clip = MakeRoto();
    return clip;
}

AudioClipRef NavesSounds::Impacto() {
    static const AudioClipRef clip = MakeImpacto();
    return clip;
}

AudioClipRef NavesSounds::Destruida() {
    static const AudioClipRef clip = MakeDestruida();
    return clip;
}

}  // namespace duo
