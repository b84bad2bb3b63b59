#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/sound_catalog.hpp"
#include "engine/audio/synth.hpp"

using duo::SoundCatalog;

namespace {

TEST(SoundCatalogTest, EverySoundIsMadeOnceAndPlaysCleanly) {
    struct Case {
        engine::AudioClipRef (*make)();
        float shortest;
        float longest;
    };
    const std::vector<Case> cases = {
        {SoundCatalog::ButtonClick, 0.02f, 0.1f},  {SoundCatalog::CountdownTick, 0.05f, 0.3f},
        {SoundCatalog::CountdownGo, 0.2f, 0.8f},   {SoundCatalog::MatchFanfare, 1.5f, 4.0f},
        {SoundCatalog::MenuLoop, 8.0f, 12.0f},     {SoundCatalog::Splash, 0.5f, 2.0f},
        {SoundCatalog::SwordSwoosh, 0.15f, 0.5f},
    };
    for (const Case& c : cases) {
        const engine::AudioClipRef clip = c.make();
        ASSERT_NE(clip, nullptr);
        SCOPED_TRACE(clip->name());
        EXPECT_EQ(c.make(), clip);
        EXPECT_GE(clip->length(), c.shortest);
        EXPECT_LE(clip->length(), c.longest);
        float peak = 0;
        for (float s : clip->samples()) {
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 0.15f);  // clearly heard
        EXPECT_LT(peak, 0.6f);   // and not loud: room for a few at once under full scale
        // Silent at both ends: no click at the start, at the end, or at a loop's seam.
        EXPECT_LT(std::abs(clip->samples().front()), 0.01f);
        EXPECT_LT(std::abs(clip->samples().back()), 0.01f);
    }
}

}  // namespace
