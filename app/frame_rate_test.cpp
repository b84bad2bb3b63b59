// Every game runs at 30 frames a second, also when reached without the menu (--scene), which is where
// the rate used to be set.
#include <gtest/gtest.h>

#include "app/headless_game.hpp"
#include "app/scenes.hpp"
#include "engine/platform/app_services.hpp"

namespace duo {
namespace {

TEST(FrameRateTest, EveryGameReachedStraightFromBootRunsAtThirtyFrames) {
    for (const std::string& scene : RegisteredGameScenes()) {
        HeadlessGame game(scene, engine::DrawPolicy::OnlyScreenshots);
        game.rig().RunSeconds(1);
        EXPECT_EQ(engine::Application::targetFrameRate(), 30) << scene;
    }
}

}  // namespace
}  // namespace duo
