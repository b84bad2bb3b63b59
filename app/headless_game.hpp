#pragma once
// HeadlessGame: the player program booted headless on a scene, in-process, as `--headless --scene NAME
// --mode solo` boots it (the first scene, then the named one), every tutorial already seen so that a
// game goes straight to play, the human idle. For the tests and benchmarks of whole scenes.
#include <string>

#include "engine/render/render_system.hpp"
#include "engine/testing/test_rig.hpp"

namespace duo {

class HeadlessGame {
public:
    HeadlessGame(const std::string& scene, engine::DrawPolicy policy);

    engine::testing::TestRig& rig() { return rig_; }
    engine::RenderSystem& renderer() { return *renderer_; }

private:
    engine::testing::TestRig rig_;
    engine::RenderSystem* renderer_ = nullptr;
};

}  // namespace duo
