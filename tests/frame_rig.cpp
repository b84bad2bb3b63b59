#include "tests/frame_rig.hpp"

#include <gtest/gtest.h>

#include "app/frame_scenes.hpp"
#include "frame/game_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/launch_options.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/ui_element.hpp"
#include "frame/ctrl_tutorial.hpp"

namespace duo::testing {

FrameRig::FrameRig(FrameRigOptions options) : TestRig(options) {
    engine().Service<engine::LaunchOptions>().analyticsUnavailable = !options.analyticsAvailable;
    engine().Service<engine::UIEventSystem>();
    if (options.tutorialsSeen)
        for (int id = 1; id <= kNumJuegos; ++id) settings().SetInt(Ctrl_Tutorial::TituloJuego(static_cast<Juego>(id)), 1);
    RegisterScene(kSplashScene, BuildSplashScene);
    RegisterScene(kMenuScene, BuildMenuScene);
    LoadScene(kSplashScene);
}

void FrameRig::Play(Juego juego, ModoJuego modo) {
    GameManager::Instance->juegoAct = juego;
    GameManager::Instance->modoJuegoAct = modo;
    GameManager::Instance->CargarJuegoAct();
    RunFrames(2);
}

engine::UIElement* FrameRig::FindElement(const std::string& name) {
    for (engine::UIElement* element : engine().FindComponents<engine::UIElement>())
        if (element->gameObject().name() == name && element->gameObject().activeInHierarchy()) return element;
    return nullptr;
}

void FrameRig::Press(const std::string& name) {
    engine::UIElement* element = FindElement(name);
    ASSERT_NE(element, nullptr) << "no active UI element named " << name;
    Tap(element->ScreenCenter());
}

bool FrameRig::RunUntilActive(const std::string& name, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 30) + 1; ++frame) {
        if (engine::GameObject* found = Find(name); found && found->activeInHierarchy()) return true;
        RunFrames(1);
    }
    return false;
}

}  // namespace duo::testing
