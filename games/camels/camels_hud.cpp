/*
 * Builds the match HUD under one node: for each player a camel board, the hole numbers and a hint,
 * then the computer's marker and the banner that both share. The camels, launchers and holes must
 * exist beforehand, because positions and points are read from them. In return the camel, the
 * launcher and the game each receive the HUD piece they work with during play.
 */
#include "games/camels/camels_hud.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"
#include "frame/ui_kit.hpp"
#include "games/camels/camels_art.hpp"
#include "games/camels/camels_layout.hpp"
#include "games/camels/camels_look.hpp"
#include "games/camels/camels_table.hpp"
#include "games/camels/ctrl_agujero_camellos.hpp"
#include "games/camels/ctrl_camello.hpp"
#include "games/camels/ctrl_game_camellos.hpp"
#include "games/camels/ctrl_lanzador_camellos.hpp"
#include "match/banner.hpp"
#include "match/top_side.hpp"

namespace duo {

using namespace camellos;
using engine::GameObject;
using glm::vec2;

namespace {

// A place in the bottom player's half, or the same place of the top half as its player sees it.
vec2 En(int iJugador, vec2 abajo) {
    // A half turn about the screen's centre: on a 1080 x 1920 screen the board's {178, 78} becomes
    // {902, 1842} for player 2.
    return iJugador == 2 ? vec2(engine::kScreenWidth, engine::kScreenHeight) - abajo : abajo;
}

// The scene's camera is still being built: its view is fixed, so the conversion is plain.
vec2 EnPantalla(glm::vec3 mundo) { return kCentroPantalla + kPixelesPorUnidad * vec2(mundo); }

engine::SpriteRef FiguraCamello(int iJugador) {
    // The blanket's colour depends on the player, so each gets a sprite name of their own. The
    // number is captured by value, so the painter does not lean on this call's locals.
    return engine::MakeSprite("camels_board_" + std::to_string(iJugador), 1, [iJugador](engine::SpritePainter& p) {
        PintarCamello(p, {-0.04f, 0.04f}, 1.1f, look::DeLado(iJugador));
    });
}

void Marcador(engine::Transform& hud, Ctrl_Camello& camello, int iJugador) {
    const std::string n = std::to_string(iJugador);
    GameObject& marcador = ui::MakeNode(hud, "Marcador" + n, En(iJugador, {178, 78}));
    engine::Transform& m = marcador.transform();
    ui::MakePanel(m, "Fondo", {0, 0}, {300, 112}, look::kTextoOscuro.WithAlpha(0.6f), 56).raycastTarget = false;
    engine::Image& figura = ui::MakePanel(m, "Camello", {-88, 4}, {104, 104}, engine::Color::White(), 0);
    figura.sprite = FiguraCamello(iJugador);
    // Neither the panel nor the figure takes raycasts, so they do not catch a touch that lands on
    // the board.
    figura.raycastTarget = false;
    engine::Text& puntos =
        ui::MakeText(m, "PuntosCamello" + n, {44, 0}, {170, 100}, "0", 84, look::DeLado(iJugador), true);
    puntos.outlineWidth = 6;
    puntos.outlineColor = look::kTextoOscuro;
    camello.txtPuntos = puntos;
    // Applied to the board's root, so panel, camel and number turn together.
    if (iJugador == 2) TopSide(marcador, SoloView::Upright);
}

void NumerosHoyos(engine::Transform& hud, const CampoCamellos& campo, int iJugador) {
    // Holes already stand in the world, the top field's turned round, so `En` is not applied
    // again: the 5-point hole at (0, -3.05) lands on pixel (540, 655), its twin at (0, 3.05) on
    // (540, 1265).
    for (const Ctrl_AgujeroCamellos* agujero : campo.agujeros) {
        engine::Text& numero =
            ui::MakeText(hud, "Puntos" + agujero->gameObject().name() + "_" + std::to_string(iJugador),
                         EnPantalla(agujero->transform().position()), {96, 96}, std::to_string(agujero->puntos), 60,
                         look::DePuntos(agujero->puntos), true);
        if (iJugador == 2) TopSide(numero.gameObject(), SoloView::Upright);
    }
}

void Ayuda(engine::Transform& hud, Ctrl_LanzadorCamellos& lanzador, int iJugador) {
    engine::Text& ayuda = ui::MakeLabel(hud, "Ayuda" + std::to_string(iJugador), En(iJugador, {540, 330}), {380, 90},
                                        "camellos_tocar", 54, palette::kInk.WithAlpha(0.85f), true);
    ayuda.outlineWidth = 5;
    ayuda.outlineColor = look::kTextoOscuro;
    // The launcher keeps the hint's object so that it can go at its player's first shot.
    lanzador.goAyuda = ayuda.gameObject();
    if (iJugador == 2) TopSide(ayuda.gameObject(), SoloView::Hidden);
}

}  // namespace

void BuildCamelsHud(engine::Transform& hud, Ctrl_GameCamellos& game, const CampoCamellos& abajo,
                    const CampoCamellos& arriba) {
    for (int iJugador : {1, 2}) {
        const CampoCamellos& campo = iJugador == 1 ? abajo : arriba;
        // A launcher with no camel gets no board, but its hole numbers and hint are still built.
        if (Ctrl_Camello* camello = campo.lanzador.camello.get()) Marcador(hud, *camello, iJugador);
        NumerosHoyos(hud, campo, iJugador);
        Ayuda(hud, campo.lanzador, iJugador);
    }
    // Left of the computer's ball markers: a longer word ("Компьютер") shrinks rather than run under them.
    engine::Text& cpu = MakeCpuMarker(hud, {165, 1842}, 56);
    cpu.size = {270, 80};
    // Both places lie 400 pixels from the centre line, at 960 - 400 and 960 + 400.
    game.aviso = MakeBanner(
        hud,
        {.bottom = {540, 560}, .top = {540, 1360}, .size = {900, 200}, .fontSize = 130, .outline = look::kTextoOscuro});
}

}  // namespace duo
