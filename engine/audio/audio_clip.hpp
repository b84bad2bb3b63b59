#pragma once
// AudioClip: a named piece of mono PCM (floats in [-1, 1]) at a sample rate, immutable once made and
// shared between the sources that play it. Every clip of the game is made by code at start-up (see
// synth.hpp); there are no sound files.
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The rate clips are made at unless told otherwise: the usual rate of sound devices, so no resampling.
inline constexpr int kDefaultSampleRate = 44100;

class AudioClip {
public:
    // A rate that is not positive is logged and replaced by kDefaultSampleRate.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    // In seconds.
    float length() const;

private:
    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
