/*
 * Prepares an engine the way the application would, then offers player steps on top of it. The
 * constructor sets the launch option, registers games and scenes and loads the splash last,
 * because the objects that scene creates rely on what was set up before. The steps find objects by
 * name, tap them and run frames, and the waiting helpers all go through RunUntil.
 */
#include "tests/frame_rig.hpp"

#include <gtest/gtest.h>

#include "app/frame_scenes.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/platform/launch_options.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_element.hpp"
#include "frame/game_manager.hpp"
#include "frame/game_registry.hpp"
#include "games/built_games.hpp"
#include "match/test_match/ctrl_test_match.hpp"

namespace duo::testing {

FrameRig::FrameRig(FrameRigOptions options, std::vector<const GameRecord*> games) : TestRig(options) {
    // Has to be set before the splash loads, as the analytics service reads it once, when it is
    // made.
    engine().Service<engine::LaunchOptions>().analyticsUnavailable = !options.analyticsAvailable;
    engine().Service<engine::UIEventSystem>();
    std::vector<const GameRecord*> all = BuiltGames();
    all.push_back(&TestMatchRecord());
    all.insert(all.end(), games.begin(), games.end());
    GameRegistry& registry = engine().Service<GameRegistry>();
    for (const GameRecord* game : all) {
        registry.Register(*game);
        // A game's title doubles as the settings key that marks its tutorial as seen.
        if (options.tutorialsSeen) settings().SetInt(std::string(game->titulo), 1);
    }
    RegisterScene(kSplashScene, BuildSplashScene);
    RegisterScene(kMenuScene, BuildMenuScene);
    RegisterScene(kFinChampionshipScene, BuildFinChampionshipScene);
    LoadScene(kSplashScene);
}

void FrameRig::Play(Juego juego, ModoJuego modo) {
    GameManager::Instance->juegoAct = juego;
    GameManager::Instance->modoJuegoAct = modo;
    GameManager::Instance->CargarJuegoAct();
    RunFrames(2);
}

engine::UIElement* FrameRig::FindElement(const std::string& name) {
    // Inactive elements are passed over, so a hidden one with the same name does not get in the
    // way; among several active ones the first found wins.
    for (engine::UIElement* element : engine().FindComponents<engine::UIElement>())
        if (element->gameObject().name() == name && element->gameObject().activeInHierarchy()) return element;
    return nullptr;
}

void FrameRig::Press(const std::string& name) {
    engine::UIElement* element = FindElement(name);
    // The assertion leaves only this function: the test is marked as failed, but the caller
    // carries on after Press.
    ASSERT_NE(element, nullptr) << "no active UI element named " << name;
    Tap(element->ScreenCenter());
}

std::string FrameRig::TextOf(const std::string& name) {
    engine::GameObject* object = Find(name);
    const engine::Text* label = object ? object->GetComponent<engine::Text>() : nullptr;
    EXPECT_NE(label, nullptr) << "no active label named " << name;
    return label ? label->text : "";
}

bool FrameRig::RunUntil(const std::function<bool()>& done, double seconds) {
    // Counts 30 frames to the second and drops any fraction: 5 seconds allow 150 frames, 0.05
    // seconds just one.
    for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
        if (done()) return true;
        RunFrames(1);
    }
    // One more check, so a condition met by the very last frame still counts.
    return done();
}

std::string FrameRig::PressHome() {
    Press("BtnHome");
    RunFrames(2);
    return engine::SceneManager::GetActiveScene().name();
}

bool FrameRig::RunUntilActive(const std::string& name, double seconds) {
    return RunUntil(
        [&] {
            engine::GameObject* found = Find(name);
            return found && found->activeInHierarchy();
        },
        seconds);
}

}  // namespace duo::testing
