/*
 * Turns the two round totals held by the GameManager into the final scene: Start picks the panel
 * and the trophy's materials once, Update spins the trophy and watches for the closing tap. The
 * two classes meet in puedoSalir, which the animation's end sets through Ctrl_AnimFinTorneo and
 * which Update needs before a tap counts.
 */
#include "app/ctrl_fin_championship.hpp"

#include <algorithm>

#include "audio/audio_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/renderer.hpp"
#include "frame/game_manager.hpp"
#include "frame/scene_names.hpp"

namespace duo {

bool Ctrl_FinChampionship::ganaAbajo() const {
    const GameManager* manager = GameManager::Instance;
    // Strictly greater, so 3 : 3 gives false and the top player wins; a missing manager gives
    // false too.
    return manager && manager->puntosChampP1 > manager->puntosChampP2;
}

void Ctrl_FinChampionship::Start() {
    const bool abajo = ganaAbajo();
    if (engine::GameObject* panel = vGana1.get()) panel->SetActive(abajo);
    if (engine::GameObject* panel = vGana2.get()) panel->SetActive(!abajo);
    if (goTocaParaSalir) goTocaParaSalir->SetActive(false);
    if (!abajo) return;  // the top player's colours are the scene's own
    // Part i takes material i, so the shorter list sets the limit and parts beyond it keep the
    // scene's material.
    const std::size_t pintados = std::min(lObj3DPintar.size(), lMaterialesGana1.size());
    for (std::size_t i = 0; i < pintados; ++i)
        if (engine::Renderer* renderer = lObj3DPintar[i].get()) renderer->material = lMaterialesGana1[i];
}

void Ctrl_FinChampionship::Update() {
    if (engine::GameObject* trofeo = goTrofeo.get()) {
        glm::vec3 angulos = trofeo->transform().localEulerAngles();
        // At the default 100 degrees per second, a frame of 0.03 s turns the trophy by 3 degrees.
        angulos.y += velGiroTrofeo * engine::Time::deltaTime();
        trofeo->transform().SetLocalEulerAngles(angulos);
    }
    if (engine::Input::GetMouseButtonDown(0) && puedoSalir) ClickPantalla();
}

void Ctrl_FinChampionship::ANimPosFInal() {
    puedoSalir = true;
    if (goTocaParaSalir) goTocaParaSalir->SetActive(true);
    PlayEffect(audioWin);
}

void Ctrl_FinChampionship::ClickPantalla() { engine::SceneManager::LoadScene(kMenuScene); }

void Ctrl_FinChampionship::ClickEnd() { engine::SceneManager::LoadScene(kMenuScene); }

nlohmann::json Ctrl_FinChampionship::DumpSection() const {
    const GameManager* manager = GameManager::Instance;
    return {{"champion", ganaAbajo() ? "bottom" : "top"},
            {"canLeave", puedoSalir},
            {"puntosChampP1", manager ? manager->puntosChampP1 : 0},
            {"puntosChampP2", manager ? manager->puntosChampP2 : 0}};
}

// Forwards the animation's end to the screen controller; with no controller linked it does
// nothing.
void Ctrl_AnimFinTorneo::TerminarANim() {
    if (Ctrl_FinChampionship* fin = ctrlFin.get()) fin->ANimPosFInal();
}

}  // namespace duo
