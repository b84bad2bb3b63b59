/*
 * Handles the pause window's buttons, keeping the window, the match and the global time scale in
 * step.
 */
#include "match/ctrl_pausa.hpp"

#include "frame/scene_names.hpp"
#include "frame/game_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/time.hpp"

namespace duo {

void Ctrl_Pausa::ClickPausa() {
    // One handler both pauses and resumes, by flipping the flag.
    pausado = !pausado;
    gameObject().SetActive(pausado);
    if (callBackPausar) callBackPausar(pausado);
    engine::Time::SetTimeScale(pausado ? 0.0f : 1.0f);
}

void Ctrl_Pausa::ClickMenu() {
    engine::SceneManager::LoadScene(kMenuScene);
    // The time scale is global: left at 0 by the pause, it would freeze the next scene.
    engine::Time::SetTimeScale(1);
}

void Ctrl_Pausa::CLickRestart() {
    engine::SceneManager::ReloadActiveScene();
    engine::Time::SetTimeScale(1);
}

void Ctrl_Pausa::ClickHowToPlay() {
    GameManager& manager = *GameManager::Instance;
    // The window may be gone when the tutorial closes, hence the Ref.
    engine::Ref<Ctrl_Pausa> self(*this);
    manager.MostrarTutorial(manager.juegoAct, [self] {
        if (Ctrl_Pausa* pausa = self.get()) pausa->TutorialVisto();
    });
}

}  // namespace duo
