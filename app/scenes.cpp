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

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene(kSplashScene, BuildSplashScene);
    engine.RegisterScene(kMenuScene, BuildMenuScene);
    engine.RegisterScene("Scenes/Hockey", BuildHockeyScene);
    engine.RegisterScene("Scenes/Sumo_3D", BuildSumoScene);
    engine.RegisterScene("Scenes/Pingpong", BuildPingPongScene);
    engine.RegisterScene("Scenes/MagicBox_3D", BuildMagicBoxScene);
    engine.RegisterScene("Scenes/TestMatch", BuildTestMatchScene);
    engine.RegisterScene("Scenes/Gallery", BuildGalleryScene);
}

}  // namespace duo
