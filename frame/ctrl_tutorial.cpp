/*
 * Runs the window that explains a game before it is played. ObtTutorial builds a tutorial from the
 * game's registry record, SetTutorial shows its translated title and first lesson, and SetLeccion
 * fills in the text and picture and sets the buttons for the current index. Closing, by Escape or
 * through CerrarTutrial, records the tutorial as seen, hides the window and then tells the
 * callback.
 */
#include "frame/ctrl_tutorial.hpp"

#include "frame/game_manager.hpp"
#include "frame/game_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace duo {

Ctrl_Tutorial::TutorialJuego Ctrl_Tutorial::ObtTutorial(Juego juego) {
    GameRegistry& registry = GameRegistry::Current();
    const GameRecord* record = registry.Find(juego);
    if (!record) return {TituloJuego(juego), {}};
    TutorialJuego tutorial{std::string(record->titulo), {}};
    // A record has one lesson at most; without one the list stays empty, which SetLeccion accepts.
    if (!record->leccion.empty()) tutorial.aLecciones.push_back({registry.Icono(juego), std::string(record->leccion)});
    return tutorial;
}

void Ctrl_Tutorial::SetTutorial(TutorialJuego tuto) {
    tutorialAct = std::move(tuto);
    numLecciones = static_cast<int>(tutorialAct.aLecciones.size());
    leccionAct = 0;
    if (engine::Text* title = txtTitulo.get()) title->text = GameManager::Instance->GetTraduccion(tutorialAct.nombreJuego);
    SetLeccion(0);
}

void Ctrl_Tutorial::SetLeccion(int iSeccion) {
    leccionAct = iSeccion;
    const bool exists = iSeccion >= 0 && iSeccion < numLecciones;
    if (exists) {
        const LeccionTutorial& leccion = tutorialAct.aLecciones[static_cast<std::size_t>(iSeccion)];
        if (engine::Text* text = txtDescripcion.get()) text->text = GameManager::Instance->GetTraduccion(leccion.explicacion);
        if (engine::Image* photo = imgFoto.get()) {
            photo->sprite = leccion.imagen;
            photo->preserveAspect = true;
        }
    } else if (engine::Text* text = txtDescripcion.get()) {
        text->text.clear();
    }
    // The picture keeps its old sprite when there is no lesson, so the sprite alone can't decide
    // whether it shows.
    if (engine::Image* photo = imgFoto.get()) photo->SetEnabled(exists && photo->sprite);
    // With three lessons, index 0 enables only next, index 1 both arrows, and index 2 previous and
    // OK.
    HabilitarBoton(iSeccion > 0, imgBotAnt.get());
    // A tutorial without lessons must still be closable, or the game behind it could never start.
    HabilitarBoton(iSeccion + 1 == numLecciones || numLecciones == 0, imgBotOk.get());
    HabilitarBoton(iSeccion < numLecciones - 1, imgBotSig.get());
}

void Ctrl_Tutorial::HabilitarBoton(bool habilitar, engine::Image* goBoton) {
    if (!goBoton) return;
    engine::GameObject& button = goBoton->gameObject();
    if (auto* group = button.GetComponent<engine::CanvasGroup>()) group->alpha = habilitar ? 1.0f : 0.5f;
    goBoton->color = habilitar ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1);
    if (auto* clickable = button.GetComponent<engine::Button>()) clickable->interactable = habilitar;
}

void Ctrl_Tutorial::LateUpdate() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) CerrarTutrial();
}

void Ctrl_Tutorial::ClickSigLeccion(int dir) { SetLeccion(leccionAct + dir); }

void Ctrl_Tutorial::CerrarTutrial() {
    // The key is the untranslated name, so changing the language doesn't bring a seen tutorial
    // back.
    engine::Settings().SetInt(tutorialAct.nombreJuego, 1);
    engine::Settings().Save();
    // Hidden before the callback runs; the other way round, a window reopened by the callback
    // would be closed again.
    gameObject().SetActive(false);
    if (callBackTutorialVisto) {
        // The callback may open the window again (or set a new callback): call a copy.
        const TutorialVisto callback = callBackTutorialVisto;
        callback();
    }
}

}  // namespace duo
