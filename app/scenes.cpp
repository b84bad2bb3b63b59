/*
 * Gives the engine a builder function for each application scene and the game registry a record
 * for each game. Nothing is built here.
 */
#include "app/scenes.hpp"

#include "app/frame_scenes.hpp"
#include "engine/core/engine.hpp"
#include "frame/game_registry.hpp"
#include "games/built_games.hpp"
#include "match/test_match/ctrl_test_match.hpp"
#include "tools/gallery/gallery_scene.hpp"

namespace duo {

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene(kSplashScene, BuildSplashScene);
    engine.RegisterScene(kMenuScene, BuildMenuScene);
    engine.RegisterScene(kFinChampionshipScene, BuildFinChampionshipScene);
    GameRegistry& games = engine.Service<GameRegistry>();
    for (const GameRecord* game : BuiltGames()) games.Register(*game);
    // Added apart from BuiltGames(), the only list that RegisteredGameScenes reads, so registering
    // it here does not add it to the benchmarks.
    games.Register(TestMatchRecord());
    engine.RegisterScene("Scenes/Gallery", BuildGalleryScene);
}

std::vector<std::string> RegisteredGameScenes() {
    std::vector<std::string> names;
    for (const GameRecord* game : BuiltGames()) names.emplace_back(game->escena);
    return names;
}

}  // namespace duo
