// A headless run draws only the frames whose screenshot is due. Nothing in a scene may depend on a frame
// having been drawn: the same moment of the same seeded run looks the same, pixel for pixel, whether
// every frame before it was drawn or none was.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "app/headless_game.hpp"
#include "app/scenes.hpp"
#include "engine/testing/test_rig.hpp"
#include "frame/scene_names.hpp"

namespace duo {
namespace {
namespace fs = std::filesystem;

constexpr double kIntoTheScene = 1.5;  // the countdown and the screen's animations running

// The run's screenshot at kIntoTheScene, and how many frames were drawn up to it.
struct Shot {
    std::vector<Uint32> pixels;
    std::uint64_t framesDrawn = 0;
};

Shot TakeShot(const std::string& scene, engine::DrawPolicy policy, const fs::path& file) {
    HeadlessGame game(scene, policy);
    game.rig().RunSeconds(kIntoTheScene);
    game.renderer().RequestScreenshot(file);
    game.rig().RunFrames(1);
    Shot shot;
    shot.framesDrawn = game.renderer().framesDrawn();
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return shot;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        shot.pixels.insert(shot.pixels.end(), row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    return shot;
}

class HeadlessScreenshotTest : public ::testing::TestWithParam<std::string> {
protected:
    engine::testing::ScratchFolder folder;
};

TEST_P(HeadlessScreenshotTest, IsTheSameWhetherEveryFrameWasDrawnOrOnlyItsOwn) {
    const Shot everyFrame = TakeShot(GetParam(), engine::DrawPolicy::EveryFrame, folder.path() / "every.png");
    const Shot onlyItsOwn = TakeShot(GetParam(), engine::DrawPolicy::OnlyScreenshots, folder.path() / "own.png");
    ASSERT_FALSE(everyFrame.pixels.empty());
    EXPECT_GT(everyFrame.framesDrawn, 45u);
    EXPECT_EQ(onlyItsOwn.framesDrawn, 1u);
    ASSERT_EQ(everyFrame.pixels.size(), onlyItsOwn.pixels.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < everyFrame.pixels.size(); ++i) differing += everyFrame.pixels[i] != onlyItsOwn.pixels[i];
    EXPECT_EQ(differing, 0u);
}

std::vector<std::string> ScenesToCompare() {
    std::vector<std::string> scenes = RegisteredGameScenes();
    scenes.push_back(kMenuScene);
    return scenes;
}

INSTANTIATE_TEST_SUITE_P(EveryGameAndTheMenu, HeadlessScreenshotTest, ::testing::ValuesIn(ScenesToCompare()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param.substr(param.param.find('/') + 1);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace duo
