#pragma once
// Synth: makes an AudioClip by mixing voices. A voice is one tone or noise burst: its wave, pitch (or a
// glide from one pitch to another), length, loudness, envelope and start time in the clip.
//
//   // a short rising blip
//   Synth("blip").Add(Voice::Tone(Wave::Square, 440, 0.12f).SweepTo(880).Gain(0.25f)).Build();
//   // a low thud
//   Synth("thud").Add(Voice::Tone(Wave::Sine, 110, 0.3f).SweepTo(45).Shape(Envelope::Percussive(0.25f))).Build();
//   // a noise burst for an explosion, with a rumble under it
//   Synth("boom")
//       .Add(Voice::Noise(0.8f, 3000).SweepTo(200).Shape(Envelope::Percussive(0.7f)).Gain(0.6f))
//       .Add(Voice::Tone(Wave::Sine, 70, 0.6f).SweepTo(35).Gain(0.4f).At(0.02f))
//       .Build();
//
// Choices:
// - A voice's duration includes its release: the voice is silent at its end. A clip lasts until its last
//   voice ends (or MinimumLength), so its length is plain from the code that makes it.
// - The envelope is made of straight ramps: up over `attack`, down to `sustain` over `decay`, held, then
//   down to silence over the last `release` seconds. If they do not fit in the duration, the release
//   still ends the voice on time, starting from whatever level the attack and decay had reached.
// - Every voice fades in and out over at least kEdgeFade whatever its envelope says, so no voice starts
//   or stops with a click.
// - Sweeps glide exponentially (the same musical interval every second), which is how a rising or falling
//   pitch sounds even.
// - Square and saw waves are smoothed at their steps (PolyBLEP), so high notes do not alias harshly.
// - Noise is white; a noise voice's frequency, when above 0, is the cutoff of a 12 dB/octave low-pass
//   that darkens it, and SweepTo moves that cutoff. The noise comes from the synth's own generator, seeded
//   per voice: a clip comes out the same on every run, and making clips never moves the game's Random
//   sequence (a scripted run must replay exactly).
// - The mix is never clipped: when its peak passes kCeiling, the whole clip is scaled down to it.
//   Quieter mixes are left as they are.
// - Bad input is logged and made safe: a voice whose duration, frequency or gain is not usable is left
//   out, a negative start or envelope time counts as 0, a sustain level outside [0, 1] is clamped, and
//   nothing may end after kMaximumLength.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
    float attack = 0.005f;  // seconds from silence to full level
    float decay = 0;        // seconds from full level down to the sustain level
    float sustain = 1;      // level held until the release, 0 to 1
    float release = 0.02f;  // seconds from the held level to silence, at the voice's end

    // A struck sound: an instant attack, then a fall to silence over `decay` seconds.
    static Envelope Percussive(float decay);
};

struct Voice {
    Wave wave = Wave::Sine;
    float frequency = 440;   // Hz at the start; for noise the low-pass cutoff, 0 for white noise
    float endFrequency = 0;  // Hz at the end of a sweep; 0 keeps the frequency
    float duration = 0.1f;   // seconds, the release included
    float gain = 0.4f;       // peak amplitude, full scale is 1
    Envelope envelope;
    float startTime = 0;  // seconds from the start of the clip

    static Voice Tone(Wave wave, float frequency, float duration);
    static Voice Noise(float duration, float cutoff = 0);

    Voice& SweepTo(float frequencyAtEnd);
    Voice& Gain(float peak);
    Voice& Shape(const Envelope& shape);
    Voice& At(float seconds);
};

class Synth {
public:
    static constexpr float kCeiling = 0.89f;       // about -1 dB below full scale
    static constexpr float kEdgeFade = 0.002f;     // seconds
    static constexpr float kMaximumLength = 60.0f;  // seconds; longer is a mistake, not a sound

    explicit Synth(std::string name, int sampleRate = kDefaultSampleRate);

    Synth& Add(const Voice& voice);
    // The clip lasts at least this long: silence after the last voice (a loop's closing rest).
    Synth& MinimumLength(float seconds);

    AudioClipRef Build() const;

private:
    std::string name_;
    int sampleRate_;
    std::vector<Voice> voices_;
    float minimumLength_ = 0;
};

}  // namespace engine
