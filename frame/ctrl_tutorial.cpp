#include "frame/ctrl_tutorial.hpp"

#include <array>

#include "frame/game_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace duo {
namespace {

struct LessonRow {
    Juego juego;
    const char* titulo;
    const char* leccion;
};

constexpr std::array<LessonRow, 16> kLecciones{{
    {Juego::MagicBox, "titulo_magicbox", "tuto_magicbox_1"},
    {Juego::Sumo, "titulo_sumo_robots", "tuto_sumo_1"},
    {Juego::Manotazos, "titulo_manotazos", "tuto_manotazos_1"},
    {Juego::Pinball, "titulo_pinball", "tuto_pinball_1"},
    {Juego::Espacio, "titulo_asteroides", "tuto_asteroides_1"},
    {Juego::Duelo, "titulo_duel", "tuto_duel_1"},
    {Juego::Hockey, "titulo_hockey", "tuto_hockey_1"},
    {Juego::Camellos, "titulo_camellos", "tuto_camellos_1"},
    {Juego::Hipopotamos, "titulo_hipopotamos", "tuto_hipopotamos"},
    {Juego::PingPong, "titulo_pingpong", "tuto_pingpong"},
    {Juego::Ninjas, "titulo_ninjas", "tuto_ninjas"},
    {Juego::Basket, "titulo_basket", "tuto_basket"},
    {Juego::Mates, "titulo_mates", "tuto_mates"},
    {Juego::Jetpack, "titulo_jetpack", "tuto_jetpack"},
    {Juego::Tortuga, "titulo_tortugas", "tuto_tortugas"},
    {Juego::Slingpuck, "titulo_slingpuck", "tuto_slingpuck"},
}};

const LessonRow* FindRow(Juego juego) {
    for (const LessonRow& row : kLecciones)
        if (row.juego == juego) return &row;
    return nullptr;
}

}  // namespace

Ctrl_Tutorial::TutorialJuego Ctrl_Tutorial::ObtTutorial(Juego juego) {
    const LessonRow* row = FindRow(juego);
    if (!row) return {"Sin nombre", {}};
    engine::SpriteRef icon = GameManager::Instance ? GameManager::Instance->Icono(juego) : nullptr;
    return {row->titulo, {{icon, row->leccion}}};
}

std::string Ctrl_Tutorial::TituloJuego(Juego juego) {
    const LessonRow* row = FindRow(juego);
    return row ? row->titulo : "Sin nombre";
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
    if (engine::Image* photo = imgFoto.get()) photo->SetEnabled(exists && photo->sprite);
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

void Ctrl_Tutorial::ClickSigLeccion(int dir) { SetLeccion(leccionAct + dir); }

void Ctrl_Tutorial::CerrarTutrial() {
    engine::Settings().SetInt(tutorialAct.nombreJuego, 1);
    engine::Settings().Save();
    gameObject().SetActive(false);
    if (callBackTutorialVisto) {
        // The callback may open the window again (or set a new callback): call a copy.
        const TutorialVisto callback = callBackTutorialVisto;
        callback();
    }
}

}  // namespace duo
