/*
 * Checks the bounds of random draws and that a seed replays them, with an engine running and
 * without one. Sequences are compared exactly, which works because equal seeds must give identical
 * draws.
 */
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {

std::vector<float> Draws(int count) {
    std::vector<float> draws;
    // Alternates integer and real draws, so a replay covers both kinds. The integers stay below
    // 1000000, which a float holds exactly, so no difference is lost in the conversion.
    for (int i = 0; i < count; ++i)
        draws.push_back(i % 2 ? Random::value() : static_cast<float>(Random::Range(0, 1000000)));
    return draws;
}

testing::TestRigOptions Seeded(unsigned seed) {
    testing::TestRigOptions options;
    options.seed = seed;
    return options;
}

class RandomTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(RandomTest, IntegerRangeExcludesTheUpperBoundAndAnEmptyRangeAnswersItsLowerBound) {
    Random::Seed(7);
    std::set<int> seen;
    // With five possible values, 2000 draws leave practically no chance of missing one, and the
    // fixed seed makes the outcome repeatable.
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(4, 4), 4);
    // A reversed range counts as empty too and answers its first argument, not the smaller one.
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST_F(RandomTest, RealRangeStaysWithinBothEnds) {
    Random::Seed(7);
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::Range(0.1f, 0.2f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.2f);
    }
}

TEST_F(RandomTest, SameSeedReplaysTheSameDraws) {
    Random::Seed(99);
    const std::vector<float> first = Draws(10);
    Random::Seed(99);
    EXPECT_EQ(Draws(10), first);
}

TEST(RandomEnginesTest, EachEngineHasItsOwnGeneratorSoNothingLeaksFromOneToTheNext) {
    std::vector<float> seeded, unseeded;
    {
        testing::TestRig rig{Seeded(5)};
        seeded = Draws(10);
    }
    {
        testing::TestRig rig{Seeded(5)};
        EXPECT_EQ(Draws(10), seeded);
    }
    {
        Engine engine;
        unseeded = Draws(10);
        // Moves this engine's generator well past the compared draws; if the next engine shared
        // it, its first ten would differ from unseeded.
        Draws(100);
    }
    Engine engine;
    EXPECT_EQ(Draws(10), unseeded) << "a new engine starts afresh, whatever the last one drew";
}

TEST(RandomEnginesTest, DrawsWithoutAnEngineReplayFromTheirSeedToo) {
    // No engine exists here, so this seeds the generator that lasts for the whole process; seeding
    // first makes the test independent of earlier draws.
    Random::Seed(99);
    const std::vector<float> first = Draws(10);
    Random::Seed(99);
    EXPECT_EQ(Draws(10), first);
    EXPECT_EQ(Random::Range(3, 3), 3);
}

}  // namespace
}  // namespace engine
