/*
 * Synthesizes the race's four sounds by layering short tones and noise bursts. Each public getter
 * keeps its clip in a local static, so the first call pays for the synthesis and later ones return
 * the same clip, which also lets a playing sound be recognised by comparing clips.
 */
#include "games/turtlerace/tortugas_sounds.hpp"

#include "engine/audio/synth.hpp"

using engine::AudioClipRef;
using engine::Envelope;
using engine::Synth;
using engine::Voice;
using engine::Wave;

namespace duo {

namespace {

// The second note starts at 0.07 s, while the first still rings, and sits a fifth above it. The
// faint 3951 Hz sine doubles the second note an octave up.
AudioClipRef MakeClickAcierto() {
    return Synth("turtles good tap")
        .Add(Voice::Tone(Wave::Sine, 1318.5f, 0.22f).Shape(Envelope::Percussive(0.2f)).Gain(0.26f))
        .Add(Voice::Tone(Wave::Triangle, 1975.5f, 0.3f).Shape(Envelope::Percussive(0.28f)).Gain(0.22f).At(0.07f))
        .Add(Voice::Tone(Wave::Sine, 3951, 0.18f).Shape(Envelope::Percussive(0.16f)).Gain(0.06f).At(0.07f))
        .Add(Voice::Noise(0.03f, 9000).Shape(Envelope::Percussive(0.025f)).Gain(0.08f))
        .Build();
}

AudioClipRef MakeClickMal() {
    return Synth("turtles poor tap")
        .Add(Voice::Tone(Wave::Triangle, 330, 0.12f).SweepTo(210).Shape(Envelope::Percussive(0.1f)).Gain(0.32f))
        .Add(Voice::Noise(0.05f, 1800).Shape(Envelope::Percussive(0.04f)).Gain(0.16f))
        .Build();
}

AudioClipRef MakeAvanceBueno() {
    Synth pasos("turtles steps");
    for (int i = 0; i < 3; ++i) {
        // Steps fall at 0.06, 0.135 and 0.21 s. The longest voice lasts 0.06 s, so a short gap
        // separates them.
        const float at = 0.06f + 0.075f * static_cast<float>(i);
        pasos.Add(Voice::Noise(0.045f, 1200).SweepTo(500).Shape(Envelope::Percussive(0.04f)).Gain(0.2f).At(at))
            .Add(Voice::Tone(Wave::Sine, 120, 0.06f).SweepTo(70).Shape(Envelope::Percussive(0.05f)).Gain(0.18f).At(at));
    }
    return pasos.Build();
}

AudioClipRef MakeMeta() {
    constexpr float kNotas[] = {523.25f, 659.25f, 783.99f, 1046.5f};  // C E G C, the last one held
    Synth fanfarria("turtles finish");
    for (int i = 0; i < 4; ++i) {
        // Notes start 0.11 s apart but the first three last 0.14 s, so each overlaps the next by
        // 0.03 s. The last runs from 0.33 to 0.93 s.
        const float at = 0.11f * static_cast<float>(i);
        const float largo = i == 3 ? 0.6f : 0.14f;
        fanfarria
            .Add(Voice::Tone(Wave::Triangle, kNotas[i], largo).Shape(Envelope::Percussive(largo)).Gain(0.26f).At(at))
            .Add(Voice::Tone(Wave::Square, kNotas[i] / 2, largo).Shape(Envelope::Percussive(largo)).Gain(0.05f).At(at));
    }
    // The noise enters at 0.33 s, together with the held note.
    return fanfarria.Add(Voice::Noise(0.4f, 7000).Shape(Envelope::Percussive(0.35f)).Gain(0.05f).At(0.33f)).Build();
}

}  // namespace

AudioClipRef TortugasSounds::ClickAcierto() {
    static const AudioClipRef clip = MakeClickAcierto();
    return clip;
}

AudioClipRef TortugasSounds::ClickMal() {
    static const AudioClipRef clip = MakeClickMal();
    return clip;
}

AudioClipRef TortugasSounds::AvanceBueno() {
    static const AudioClipRef clip = MakeAvanceBueno();
    return clip;
}

AudioClipRef TortugasSounds::Meta() {
    static const AudioClipRef clip = MakeMeta();
    return clip;
}

}  // namespace duo
