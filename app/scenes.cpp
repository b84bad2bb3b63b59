#include "app/scenes.hpp"

#include "app/frame_scenes.hpp"
#include "engine/core/engine.hpp"
#include "games/airhockey/hockey_scene.hpp"
#include "games/magicbox/magicbox_scene.hpp"
#include "games/pingpong/pingpong_scene.hpp"
#include "games/sumo/sumo_scene.hpp"
#include "match/test_match/ctrl_test_match.hpp"
#include "tools/gallery/gallery_scene.hpp"

namespace duo {

namespace {

struct GameScene {
    const char* name;
    void (*build)(engine::Scene&);
};

constexpr GameScene kGameScenes[] = {
    {"Scenes/Hockey", BuildHockeyScene},
    {"Scenes/Sumo_3D", BuildSumoScene},
    {"Scenes/Pingpong", BuildPingPongScene},
    {"Scenes/MagicBox_3D", BuildMagicBoxScene},
};

}  // namespace

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene(kSplashScene, BuildSplashScene);
    engine.RegisterScene(kMenuScene, BuildMenuScene);
    for (const GameScene& game : kGameScenes) engine.RegisterScene(game.name, game.build);
    engine.RegisterScene("Scenes/TestMatch", BuildTestMatchScene);
    engine.RegisterScene("Scenes/Gallery", BuildGalleryScene);
}

std::vector<std::string> RegisteredGameScenes() {
    std::vector<std::string> names;
    for (const GameScene& game : kGameScenes) names.emplace_back(game.name);
    return names;
}

}  // namespace duo
