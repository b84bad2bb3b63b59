/*
 * These tests check the sequencer at two levels: the voices it places, read back through voices(),
 * and the clip that Build renders from them. Tempos of 60 and 120 make a beat 1 or 0.5 seconds, so
 * expected times can be worked out from the note text by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/sequencer.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

TEST(SequencerTest, NoteNamesGiveEqualTemperedFrequencies) {
    const std::vector<std::pair<const char*, float>> notes = {
        {"A4", 440.0f}, {"C4", 261.626f}, {"F#5", 739.989f}, {"Bb3", 233.082f}, {"C0", 16.352f}, {"B8", 7902.13f},
    };
    for (const auto& [name, hz] : notes) {
        ASSERT_TRUE(NoteFrequency(name).has_value()) << name;
        // The tolerance is relative because the pitches run from 16 Hz to 7902 Hz; 0.01% is far
        // finer than a semitone, which is about 6%.
        EXPECT_NEAR(*NoteFrequency(name), hz, hz * 1e-4) << name;
    }
    // Between them these break each rule of a name: its size, its letter (upper case only), its
    // accidental and its octave.
    for (const char* bad : {"", "A", "H4", "C9", "C#", "Cx4", "a4", "C#45"}) EXPECT_FALSE(NoteFrequency(bad)) << bad;
}

TEST(SequencerTest, NotesAndRestsFollowOneAnotherOnTheBeat) {
    Sequencer tune(120);  // half a second a beat
    // The lengths are 1, 1, 2, 0.5 and 1.5 beats, 6 in all. E4 starts on beat 2, which is 1 second
    // in, and G4 on beat 4; the bar adds nothing.
    tune.Track({}, "C4 - | E4:2 G4:0.5 -:1.5");
    const std::vector<Voice>& notes = tune.voices();
    ASSERT_EQ(notes.size(), 3u);
    const std::vector<std::tuple<float, float, float>> expected = {  // start, duration, frequency
        {0.0f, 0.5f, 261.626f},
        {1.0f, 1.0f, 329.628f},
        {2.0f, 0.25f, 391.995f},
    };
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_NEAR(notes[i].startTime, std::get<0>(expected[i]), 1e-6) << i;
        EXPECT_NEAR(notes[i].duration, std::get<1>(expected[i]), 1e-6) << i;
        EXPECT_NEAR(notes[i].frequency, std::get<2>(expected[i]), 0.01) << i;
    }
    EXPECT_FLOAT_EQ(tune.lengthInBeats(), 6);
}

TEST(SequencerTest, RenderedTuneSoundsOnlyWhereItsNotesAre) {
    Sequencer tune(120);
    tune.Track({}, "C5 - C5 -:2");
    const AudioClipRef clip = tune.Build("tune");
    EXPECT_NEAR(clip->length(), 2.5f, 1e-4);  // the closing rest belongs to the loop
    // Largest absolute sample between two times in seconds, the end excluded.
    auto loudness = [&](float from, float to) {
        float peak = 0;
        for (auto i = static_cast<std::size_t>(from * clip->sampleRate());
             i < static_cast<std::size_t>(to * clip->sampleRate()); ++i)
            peak = std::max(peak, std::abs(clip->samples()[i]));
        return peak;
    };
    // The windows inside the notes keep 0.1 seconds clear of their edges, where the envelope
    // fades. The rests must be exactly 0, because no voice adds anything to the mix there.
    EXPECT_GT(loudness(0.1f, 0.4f), 0.1f);
    EXPECT_EQ(loudness(0.5f, 1.0f), 0.0f);
    EXPECT_GT(loudness(1.1f, 1.4f), 0.1f);
    EXPECT_EQ(loudness(1.5f, 2.5f), 0.0f);
}

TEST(SequencerTest, TracksPlayTogetherAndTheLongestSetsTheLength) {
    Sequencer tune(60);
    // The second track is the longer one, 3 beats against 2, and its only note comes after the two
    // of the first in voices().
    tune.Track({}, "C4 D4").Track({.wave = Wave::Square}, "C3:3");
    ASSERT_EQ(tune.voices().size(), 3u);
    EXPECT_EQ(tune.voices()[2].startTime, 0.0f);
    EXPECT_EQ(tune.voices()[2].wave, Wave::Square);
    EXPECT_NEAR(tune.Build("two tracks")->length(), 3.0f, 1e-4);
}

TEST(SequencerTest, BadTokenIsLoggedAndKeepsTheTime) {
    Log::ClearRecent();
    Sequencer tune(60);
    tune.Track({}, "C4 X9:2 E4:oops G4");
    EXPECT_TRUE(Log::Contains("'X9:2' is not a note"));
    EXPECT_TRUE(Log::Contains("'E4:oops' is not a note"));
    ASSERT_EQ(tune.voices().size(), 2u);
    EXPECT_NEAR(tune.voices()[1].startTime, 4.0f, 1e-6);  // C4, a 2-beat rest, a 1-beat rest, then G4
}

}  // namespace
}  // namespace engine
