/*
 * Mixes voices into one buffer of samples and wraps it as a clip. Add passes each voice through
 * Sanitized, so the list holds only values that Render can compute with. Build sizes the buffer
 * for the latest voice end, has Render add each voice into it, then scales the whole mix if its
 * peak is too high. Build changes nothing in the Synth, so repeated calls give the same samples.
 */
#include "engine/audio/synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// xorshift32: tiny, fast and plenty for audio noise.
class NoiseGenerator {
public:
    // A state of 0 would stay 0 through every shift and xor, so a zero seed becomes 1.
    explicit NoiseGenerator(std::uint32_t seed) : state_(seed ? seed : 1) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Maps the states 1 to 2^32 - 1 onto -1 to 1.
        return state_ / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t state_;
};

// Smooths a unit step at phase 0 of an oscillator advancing `dt` cycles per sample.
double PolyBlep(double phase, double dt) {
    // Just after the step the correction rises from -1 at phase 0 to 0 at `dt`; just before it, in
    // the branch below, it rises from 0 to 1. Added to a wave that jumps from -1 to 1, it makes
    // both sides meet at 0.
    if (phase < dt) {
        const double x = phase / dt;
        return x + x - x * x - 1;
    }
    if (phase > 1 - dt) {
        const double x = (phase - 1) / dt;
        return x * x + x + x + 1;
    }
    return 0;
}

// One sample of a periodic wave at `phase` (0 to 1).
double Oscillate(Wave wave, double phase, double dt) {
    // A square steps up at phase 0 and down at 0.5, so the second correction is shifted by half a
    // cycle and subtracted. A saw only steps down, at the wrap. A triangle has no step to smooth;
    // its quarter-cycle shift makes it start at 0 and rise, like the sine. Noise has no phase and
    // is made in Render.
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Square:
            return (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
        case Wave::Triangle: return 1 - 4 * std::abs(std::fmod(phase + 0.25, 1.0) - 0.5);
        case Wave::Saw: return 2 * phase - 1 - PolyBlep(phase, dt);
        case Wave::Noise: break;
    }
    return 0;
}

// Attack, decay and sustain give a level, which the release then multiplies, so the release starts
// from whatever was reached. With a sustain of 0.5, a release of 0.2 and a duration of 1, the
// level at t = 0.9 is 0.5 * 0.5 = 0.25. A decay of 0 never enters its branch, so nothing is
// divided by it.
double Level(const Envelope& e, double t, double duration) {
    const double attack = std::max<double>(e.attack, Synth::kEdgeFade);
    const double release = std::max<double>(e.release, Synth::kEdgeFade);
    double level = e.sustain;
    if (t < attack)
        level = t / attack;
    else if (t < attack + e.decay)
        level = 1 - (1 - e.sustain) * (t - attack) / e.decay;
    return level * std::clamp((duration - t) / release, 0.0, 1.0);
}

// Adds one voice to `mix`, which must already reach the voice's last frame. Start and duration are
// rounded separately, and Build must round them the same way.
void Render(const Voice& v, int sampleRate, std::uint32_t seed, std::vector<float>& mix) {
    const std::size_t first = std::lround(v.startTime * sampleRate);
    const std::size_t count = std::lround(v.duration * sampleRate);
    const bool white = v.wave == Wave::Noise && v.frequency == 0;
    const double endHz = v.endFrequency > 0 ? v.endFrequency : v.frequency;
    // The ratio is applied count - 1 times between the first and last sample, so the last one is
    // at endHz. White noise has a frequency of 0 and a voice under two samples has no step, and
    // either would divide by 0.
    const double glide =
        white || count < 2 ? 1.0 : std::pow(endHz / v.frequency, 1.0 / static_cast<double>(count - 1));
    NoiseGenerator noise(seed);
    double hz = v.frequency;
    double phase = 0;
    double low1 = 0;
    double low2 = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double dt = hz / sampleRate;
        double sample;
        if (v.wave != Wave::Noise) {
            sample = Oscillate(v.wave, phase, dt);
            phase += dt;
            // Taking off the whole cycles keeps the phase in the 0 to 1 range that Oscillate
            // expects.
            phase -= std::floor(phase);
        } else if (white) {
            sample = noise.Next();
        } else {
            // Two one-pole low-passes in series give the 12 dB per octave. The factor depends on
            // the current cutoff, so it is worked out for every sample to follow a sweep.
            const double k = 1 - std::exp(-kTwoPi * dt);
            low1 += k * (noise.Next() - low1);
            low2 += k * (low1 - low2);
            sample = low2;
        }
        const double t = static_cast<double>(i) / sampleRate;
        mix[first + i] += static_cast<float>(v.gain * Level(v.envelope, t, v.duration) * sample);
        hz *= glide;
    }
}

bool Usable(float value) { return std::isfinite(value) && value > 0; }

// NaN and both infinities become 0 as well, not just negative values.
float NonNegative(float value) { return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f; }

// The voice made safe to render, or nothing (logged) when it cannot sound.
std::optional<Voice> Sanitized(Voice v, const std::string& clip) {
    // The first problem found is the one logged. Only noise may have a frequency of 0, which means
    // white. The end is measured from the corrected start, so a voice at -3 is judged as if it
    // started at 0.
    const char* problem = nullptr;
    if (!Usable(v.duration))
        problem = "its duration is not positive";
    else if (v.wave == Wave::Noise ? !(std::isfinite(v.frequency) && v.frequency >= 0) : !Usable(v.frequency))
        problem = "its frequency is not usable";
    else if (!(std::isfinite(v.gain) && v.gain >= 0))
        problem = "its gain is not usable";
    else if (NonNegative(v.startTime) + v.duration > Synth::kMaximumLength)
        problem = "it ends after the longest clip allowed";
    if (problem) {
        Log::Warn("Synth '", clip, "': a voice is left out because ", problem);
        return std::nullopt;
    }
    if (!(std::isfinite(v.startTime) && v.startTime >= 0) || !(std::isfinite(v.endFrequency) && v.endFrequency >= 0))
        Log::Warn("Synth '", clip, "': a negative start or sweep end counts as none");
    v.startTime = NonNegative(v.startTime);
    v.endFrequency = NonNegative(v.endFrequency);
    v.envelope.attack = NonNegative(v.envelope.attack);
    v.envelope.decay = NonNegative(v.envelope.decay);
    v.envelope.release = NonNegative(v.envelope.release);
    v.envelope.sustain = std::clamp(NonNegative(v.envelope.sustain), 0.0f, 1.0f);
    return v;
}

}  // namespace

Envelope Envelope::Percussive(float decay) { return {.attack = 0, .decay = decay, .sustain = 0, .release = 0}; }

Voice Voice::Tone(Wave wave, float frequency, float duration) {
    Voice v;
    v.wave = wave;
    v.frequency = frequency;
    v.duration = duration;
    return v;
}

Voice Voice::Noise(float duration, float cutoff) { return Tone(Wave::Noise, cutoff, duration); }

Voice& Voice::SweepTo(float frequencyAtEnd) {
    endFrequency = frequencyAtEnd;
    return *this;
}

Voice& Voice::Gain(float peak) {
    gain = peak;
    return *this;
}

Voice& Voice::Shape(const Envelope& shape) {
    envelope = shape;
    return *this;
}

Voice& Voice::At(float seconds) {
    startTime = seconds;
    return *this;
}

Synth::Synth(std::string name, int sampleRate) : name_(std::move(name)), sampleRate_(sampleRate) {
    if (sampleRate_ <= 0) {
        Log::Warn("Synth '", name_, "': sample rate ", sampleRate_, " is not positive; using ", kDefaultSampleRate);
        sampleRate_ = kDefaultSampleRate;
    }
}

Synth& Synth::Add(const Voice& voice) {
    if (std::optional<Voice> safe = Sanitized(voice, name_)) voices_.push_back(*safe);
    return *this;
}

Synth& Synth::MinimumLength(float seconds) {
    // A later call replaces the earlier minimum, even with a smaller one.
    minimumLength_ = std::min(NonNegative(seconds), kMaximumLength);
    return *this;
}

AudioClipRef Synth::Build() const {
    std::size_t length = std::lround(minimumLength_ * sampleRate_);
    // Rounding the sum instead could leave the buffer a frame short: a start and a duration of
    // 10.5 frames each round to 11 and need 22 frames, not 21.
    for (const Voice& v : voices_)
        length = std::max<std::size_t>(length, std::lround(v.startTime * sampleRate_) +
                                                   std::lround(v.duration * sampleRate_));
    std::vector<float> mix(length, 0.0f);
    // The seed depends on the voice's place in the list, so two equal noise voices differ from
    // each other, yet each is the same in every build.
    for (std::size_t i = 0; i < voices_.size(); ++i)
        Render(voices_[i], sampleRate_, 0x9E3779B9u + static_cast<std::uint32_t>(i), mix);

    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::abs(s));
    // One factor for the whole clip keeps the balance between voices: a peak of 1.78 halves every
    // sample. A silent mix never gets here, so there is no division by 0.
    if (peak > kCeiling)
        for (float& s : mix) s *= kCeiling / peak;
    return std::make_shared<const AudioClip>(name_, sampleRate_, std::move(mix));
}

}  // namespace engine
