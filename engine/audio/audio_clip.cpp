/*
 * Builds a clip, replacing a rate that is not positive so that length() never divides by zero.
 */
#include "engine/audio/audio_clip.hpp"

#include "engine/core/log.hpp"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {
    if (sampleRate_ <= 0) {
        Log::Warn("Audio clip '", name_, "': sample rate ", sampleRate_, " is not positive; using ",
                  kDefaultSampleRate);
        sampleRate_ = kDefaultSampleRate;
    }
}

// The samples are mono, so 500 of them at 1000 Hz last 0.5 s.
float AudioClip::length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }

}  // namespace engine
