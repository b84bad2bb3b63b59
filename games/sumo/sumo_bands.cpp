// The players' bands: four colour buttons each (in the ring's palette order, each with its symbol), the
// bulbs and the points; and the point banner over the arena.
#include <string>

#include "frame/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "games/sumo/ctrl_game_sumo.hpp"
#include "games/sumo/ctrl_marcador_sumo.hpp"
#include "games/sumo/ctrl_sumo_mando.hpp"
#include "games/sumo/sumo_builders.hpp"
#include "games/sumo/sumo_look.hpp"
#include "games/sumo/sumo_symbols.hpp"
#include "match/banner.hpp"
#include "match/top_side.hpp"

namespace duo::sumo {
namespace {

constexpr glm::vec2 kTamBanda{1080, kAltoBanda};
constexpr float kLadoBoton = 210;
constexpr float kPasoBotones = 252;

// One band, laid out as the bottom player sees it; the top one is the same turned to face the top edge.
// Against the computer the top band keeps its bulbs and points, upright for the human, and has no
// buttons: the human cannot press for the computer.
void ConstruirBanda(engine::Transform& lienzo, int numJugador, Ctrl_GameSumo& juego) {
    const bool arriba = numJugador == 1;
    const Color color = arriba ? kColorP1 : kColorP2;
    engine::GameObject& banda = ui::MakeNode(lienzo, arriba ? "BandaArriba" : "BandaAbajo",
                                             {540, arriba ? 1920 - kAltoBanda / 2 : kAltoBanda / 2});
    if (arriba) TopSide(banda, SoloView::Upright);
    engine::Transform& t = banda.transform();
    ui::MakePanel(t, "Fondo", {0, 0}, kTamBanda, kBanda, 0).raycastTarget = false;
    ui::MakePanel(t, "Filo", {0, kTamBanda.y / 2 - 5}, {kTamBanda.x, 10}, color, 0).raycastTarget = false;

    engine::GameObject& botones = ui::MakeNode(t, "Botones", {0, -40});
    auto& mando = botones.AddComponent<Ctrl_SumoMando>();
    mando.numPlayer = numJugador;
    mando.ctrlGame = juego;
    engine::Ref<Ctrl_SumoMando> ref(mando);
    const std::string prefijo = arriba ? "BtnColorTop_" : "BtnColorBottom_";
    for (std::size_t i = 0; i < kPaleta.size(); ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * kPasoBotones;
        ui::ButtonParts boton = ui::MakeButton(botones.transform(), prefijo + std::to_string(i), {x, 0},
                                               {kLadoBoton, kLadoBoton}, kPaleta[i].color, "");
        auto& simbolo = ui::MakeNode(boton.object.transform(), "Simbolo", {0, 0}).AddComponent<engine::Image>();
        simbolo.size = {120, 120};
        simbolo.sprite = SpriteSimbolo(kPaleta[i].simbolo, kTinta);
        simbolo.raycastTarget = false;
        const int indice = static_cast<int>(i);
        boton.button.AddListener([ref, indice] {
            if (ref) ref->ClickBoton(indice);
        });
    }

    if (arriba && SoloMatch()) {
        botones.SetActive(false);
        MakeCpuMarker(t, {0, -40}, 90);
    }

    EstiloMarcador estilo;
    estilo.colorWin = palette::kAccent;
    const int bombillas = juego.numRondas;
    Ctrl_MarcadorSumo& marcador = MakeMarcadorSumo(t, "Marcador", {-60, 112}, bombillas, estilo);
    engine::Text& puntos =
        ui::MakeText(t, arriba ? "PuntosArriba" : "PuntosAbajo", {370, 112}, {200, 100}, "0", 88, color, true);
    (arriba ? juego.marcadorP1 : juego.marcadorP2) = marcador;
    juego.MostrarPuntos(arriba ? Side::Top : Side::Bottom, puntos);
    // A small robot in the band's colour names the side.
    ui::MakePanel(t, "Insignia", {-390, 112}, {88, 88}, color, 24).raycastTarget = false;
    ui::MakePanel(t, "InsigniaVisor", {-390, 124}, {58, 18}, kGoma, 8).raycastTarget = false;
}

}  // namespace

void ConstruirBandas(engine::Scene& scene, Ctrl_GameSumo& juego) {
    engine::GameObject& lienzo = ui::MakeCanvas(scene, "SumoUI", 5);
    ConstruirBanda(lienzo.transform(), 1, juego);
    ConstruirBanda(lienzo.transform(), 2, juego);

    juego.avisoPunto =
        MakeBanner(lienzo.transform(), {.bottom = {540, 690}, .top = {540, 1230}, .outline = kTinta, .seconds = 2.5f});
}

}  // namespace duo::sumo
