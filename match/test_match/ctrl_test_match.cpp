/*
 * Builds and runs a match whose only move is to score a point. The scene builder makes a button
 * and a score label for each side, and a press calls Punto. In Solo a coroutine started by
 * Preparar calls the same Punto for the top side, so both kinds of player follow one path to the
 * end of the match.
 */
#include "match/test_match/ctrl_test_match.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "frame/palette.hpp"
#include "frame/ui_kit.hpp"
#include "match/cpu_turns.hpp"
#include "match/match_scene.hpp"
#include "match/top_side.hpp"

namespace duo {

void Ctrl_TestMatch::Preparar() {
    if (solo()) StartCoroutine(TurnosCpu(*this, 1.5f, 3.0f, [this] { Punto(Side::Top); }));
}

// Points count only while the match is started. The point is added before the test, so at 2 points
// the next call makes 3 and ends the match.
void Ctrl_TestMatch::Punto(Side side) {
    if (!iniciado()) return;
    SumarPunto(side);
    if (puntos(side) >= kPuntosParaGanar) Terminar();
}

namespace {

void BuildTestMatchScene(engine::Scene& scene) {
    auto [match, camera, hud] = StartMatchScene<Ctrl_TestMatch>(scene, {palette::kBackground}, "Ctrl_TestMatch");
    engine::Ref<Ctrl_TestMatch> ref(match);
    for (Side side : {Side::Bottom, Side::Top}) {
        const bool top = side == Side::Top;
        // The two buttons mirror each other about y = 960: 420 and 1500 are both 540 away.
        auto button = ui::MakeButton(hud, top ? "BtnScoreTop" : "BtnScoreBottom", {540, top ? 1500.0f : 420.0f},
                                     {700, 360}, top ? palette::kTop : palette::kBottom, "", 60);
        // Captured by value, because the press comes after this loop and function have ended.
        button.button.AddListener([ref, side] { ref->Punto(side); });
        match.MostrarPuntos(side, ui::MakeText(button.object.transform(), "Score", {0, 0}, {600, 300}, "0", 220,
                                               palette::kInk, true));
        if (!top) continue;
        TopSide(button.object, SoloView::Upright);  // the computer's score, which the human must not press
        button.button.interactable = !SoloMatch();
    }
}

}  // namespace

const GameRecord& TestMatchRecord() {
    static const GameRecord record{.juego = Juego::DotsBoxes,
                                   .escena = "Scenes/TestMatch",
                                   .construir = BuildTestMatchScene,
                                   .titulo = "Sin nombre",
                                   .leccion = "",
                                   .pintarIcono = nullptr,
                                   .textos = {}};
    return record;
}

}  // namespace duo
