/*
 * These tests build short clips and measure their samples: length, peak, local frequency and level
 * over time. Expected values come from the voice settings, with tolerances that allow for rounding
 * to whole samples and for measuring over a window. Tests of bad voices also read the log, which
 * they clear before each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/synth.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

float Peak(const AudioClip& clip) {
    float peak = 0;
    for (float s : clip.samples()) peak = std::max(peak, std::abs(s));
    return peak;
}

// Upward zero crossings of a sine between two times, over their span: its frequency there.
float FrequencyBetween(const AudioClip& clip, float from, float to) {
    // Only whole crossings are counted, so a 0.1 second window resolves about 10 Hz, and the
    // tolerances of the sweep test have to be wider than that. The loop starts one past `begin`
    // because it looks back a sample.
    const auto& s = clip.samples();
    const auto begin = static_cast<std::size_t>(from * clip.sampleRate());
    const auto end = static_cast<std::size_t>(to * clip.sampleRate());
    int crossings = 0;
    for (std::size_t i = begin + 1; i < end; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    return crossings / (to - from);
}

TEST(SynthTest, ClipLastsUntilItsLastVoiceEndsOrItsMinimumLength) {
    struct Case {
        const char* what;
        std::vector<Voice> voices;
        float minimum;
        float expected;
    };
    const std::vector<Case> cases = {
        {"one voice", {Voice::Tone(Wave::Sine, 440, 0.25f)}, 0, 0.25f},
        {"a late voice", {Voice::Tone(Wave::Sine, 440, 0.25f), Voice::Noise(0.1f).At(0.4f)}, 0, 0.5f},
        {"a closing rest", {Voice::Tone(Wave::Saw, 220, 0.25f)}, 1.5f, 1.5f},
        {"no voice", {}, 0, 0},
    };
    for (const Case& c : cases) {
        Synth synth("clip");
        for (const Voice& v : c.voices) synth.Add(v);
        const AudioClipRef clip = synth.MinimumLength(c.minimum).Build();
        // Start and duration are rounded to whole frames, so the length may be off by up to one.
        EXPECT_NEAR(clip->length(), c.expected, 1.0 / kDefaultSampleRate) << c.what;
        EXPECT_EQ(clip->sampleRate(), kDefaultSampleRate);
    }
}

TEST(SynthTest, LoudMixIsScaledUnderFullScaleAndQuietOneIsLeftAlone) {
    Synth loud("loud");
    // Four full-scale squares add up to well over 1, which forces the scaling. The quiet tone
    // below peaks at 0.25, under the ceiling, and must keep that peak.
    for (float hz : {110.0f, 220.0f, 330.0f, 440.0f}) loud.Add(Voice::Tone(Wave::Square, hz, 0.3f).Gain(1));
    EXPECT_NEAR(Peak(*loud.Build()), Synth::kCeiling, 1e-4);

    const AudioClipRef quiet = Synth("quiet").Add(Voice::Tone(Wave::Sine, 440, 0.3f).Gain(0.25f)).Build();
    EXPECT_NEAR(Peak(*quiet), 0.25f, 0.01f);
}

TEST(SynthTest, EveryWaveFadesInAndOutEvenWithoutAnEnvelope) {
    const Envelope abrupt{.attack = 0, .decay = 0, .sustain = 1, .release = 0};
    // With the shortest fade of 2 ms, the level 0.25 ms from an end is at most 0.125. Times the
    // gain of 0.8 that is 0.1, under the limit of 0.15, while an unfaded square would be near 0.8.
    const std::size_t quarterMillisecond = kDefaultSampleRate / 4000;
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw, Wave::Noise}) {
        const AudioClipRef clip = Synth("edge").Add(Voice::Tone(wave, 1000, 0.05f).Shape(abrupt).Gain(0.8f)).Build();
        const std::vector<float>& s = clip->samples();
        float edges = 0;  // loudest sample within a quarter of a millisecond of either end
        for (std::size_t i = 0; i < quarterMillisecond; ++i)
            edges = std::max({edges, std::abs(s[i]), std::abs(s[s.size() - 1 - i])});
        EXPECT_LT(edges, 0.15f) << static_cast<int>(wave);
        // A voice that made no sound would pass the edge check, so the clip must also be heard
        // somewhere.
        EXPECT_GT(Peak(*clip), 0.2f) << static_cast<int>(wave);
    }
}

TEST(SynthTest, SweepGlidesFromTheStartPitchToTheEndPitch) {
    const AudioClipRef clip = Synth("rise").Add(Voice::Tone(Wave::Sine, 200, 1.0f).SweepTo(800)).Build();
    // The sweep covers a ratio of 4 in one second, so the pitch at time t is 200 * 4^t. Each
    // expected value is taken at the middle of its window: about 214 Hz at 0.05, and 746 Hz at
    // 0.95.
    EXPECT_NEAR(FrequencyBetween(*clip, 0.0f, 0.1f), 200 * std::pow(4.0f, 0.05f), 15);
    // A linear glide would be at 500 Hz here, so this tells the two apart.
    EXPECT_NEAR(FrequencyBetween(*clip, 0.45f, 0.55f), 400, 15);  // halfway in time is halfway in pitch
    EXPECT_NEAR(FrequencyBetween(*clip, 0.9f, 1.0f), 800 * std::pow(4.0f, -0.05f), 25);
}

TEST(SynthTest, EnvelopeShapesTheLevel) {
    const Envelope shape{.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    // Away from its steps a square stays at its full height, so the peak of a short window reads
    // the envelope times the gain.
    const AudioClipRef clip = Synth("adsr").Add(Voice::Tone(Wave::Square, 500, 1.0f).Shape(shape).Gain(0.8f)).Build();
    auto peakAround = [&](float t) {
        const auto at = static_cast<std::size_t>(t * clip->sampleRate());
        float peak = 0;
        // The window reaches 50 samples back, so `t` must lie at least that far into the clip or
        // the unsigned index would wrap.
        for (std::size_t i = at - 50; i < at + 50; ++i) peak = std::max(peak, std::abs(clip->samples()[i]));
        return peak;
    };
    EXPECT_NEAR(peakAround(0.05f), 0.4f, 0.05f);  // half way up the attack
    EXPECT_NEAR(peakAround(0.1f), 0.8f, 0.05f);   // full level
    EXPECT_NEAR(peakAround(0.5f), 0.4f, 0.05f);   // sustain
    // The sustain of 0.5, halved by the release and times the gain of 0.8, gives 0.2.
    EXPECT_NEAR(peakAround(0.9f), 0.2f, 0.05f);   // half way down the release
}

TEST(SynthTest, UnusableVoicesAreLoggedAndLeftOut) {
    // One voice for each check: duration, tone frequency, gain, noise cutoff and latest end. The
    // last would end at 61 seconds, past the limit of 60.
    const std::vector<Voice> bad = {
        Voice::Tone(Wave::Sine, 440, 0),
        Voice::Tone(Wave::Sine, -5, 0.2f),
        Voice::Tone(Wave::Sine, 440, 0.2f).Gain(NAN),
        Voice::Noise(0.2f, -100),
        Voice::Tone(Wave::Sine, 440, 1).At(Synth::kMaximumLength),
    };
    for (const Voice& v : bad) {
        Log::ClearRecent();
        // The good voice that follows shows that only the bad one is dropped: the clip lasts
        // exactly as long as the good one, and a NaN gain leaves no trace in the samples.
        const AudioClipRef clip = Synth("bad").Add(v).Add(Voice::Tone(Wave::Sine, 440, 0.1f)).Build();
        EXPECT_NEAR(clip->length(), 0.1f, 1e-4);
        EXPECT_TRUE(Log::Contains("a voice is left out"));
        for (float s : clip->samples()) ASSERT_TRUE(std::isfinite(s));
    }
}

}  // namespace
}  // namespace engine
