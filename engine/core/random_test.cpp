#include <set>

#include <gtest/gtest.h>

#include "engine/core/random.hpp"

namespace engine {
namespace {

TEST(RandomTest, IntegerRangeExcludesTheUpperBoundAndReachesEveryOtherValue) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(RandomTest, RealRangeStaysWithinBothEnds) {
    Random::Seed(7);
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::Range(0.1f, 0.2f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.2f);
    }
}

TEST(RandomTest, SameSeedReplaysTheSameDraws) {
    Random::Seed(99);
    const int a = Random::Range(0, 1000000);
    const float b = Random::Range(0.0f, 1.0f);
    Random::Seed(99);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), b);
}

}  // namespace
}  // namespace engine
