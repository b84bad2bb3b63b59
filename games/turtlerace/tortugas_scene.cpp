/*
 * Assembles the turtle race's scene and describes the game to the application frame. The record
 * holds pointers to the scene builder and the icon painter, so neither is called directly from
 * here. The builder makes the controller and HUD first, then the track, then both sides' lanes and
 * bars, which it wires into the controller's per-side arrays.
 */
#include "games/turtlerace/tortugas_scene.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "frame/icon_painting.hpp"
#include "frame/palette.hpp"
#include "games/turtlerace/ctrl_barra_mov_tortugas.hpp"
#include "games/turtlerace/ctrl_game_tortugas.hpp"
#include "games/turtlerace/ctrl_tortuga.hpp"
#include "games/turtlerace/tortugas_hud.hpp"
#include "games/turtlerace/tortugas_look.hpp"
#include "games/turtlerace/tortugas_pista.hpp"
#include "games/turtlerace/tortugas_sounds.hpp"
#include "match/banner.hpp"
#include "match/match_scene.hpp"
#include "match/top_side.hpp"

namespace duo {

namespace {

void BuildTortugasScene(engine::Scene& scene) {
    auto [game, camera, hud] = StartMatchScene<Ctrl_GameTortugas>(scene, {tortugas::look::kFondo}, "Ctrl_GameTortugas");
    ConstruirPistaTortugas(scene);
    const bool girado = !SoloMatch();
    // Side 1 is the bottom and side 2 the top, while the arrays start at 0, so side 2 fills slot
    // 1. One slot must hold the scenery, turtle and bar of the same side.
    for (int iLado : {1, 2}) {
        const std::size_t i = static_cast<std::size_t>(iLado - 1);
        const Carril carril = ConstruirCarril(scene, iLado == 1 ? Side::Bottom : Side::Top, iLado == 2 && girado);
        game.lFondos[i] = carril.fondo;
        game.lTortugas[i] = carril.tortuga;
        game.lBarrasMov[i] = MakeTortugasHud(hud, game, iLado);
    }
    // The scenery slides towards negative x past a standing turtle, so the finish is the course
    // length negated.
    game.xMeta = -tortugas::look::kRecorrido;
    game.audio_clickAcierto = TortugasSounds::ClickAcierto();
    game.audio_clickMal = TortugasSounds::ClickMal();
    game.audio_avanceBueno = TortugasSounds::AvanceBueno();
    game.audio_meta = TortugasSounds::Meta();
    // Over the stopped bars, clear of the buttons' words, on one line in every language.
    game.banner = MakeBanner(hud, {.bottom = {540, tortugas::look::kCentroY - tortugas::look::kDistBarra},
                                   .top = {540, tortugas::look::kCentroY + tortugas::look::kDistBarra},
                                   .fontSize = 110});
}

// Shapes are painted back to front, so their order matters: the eye must follow the head, and the
// symbol the shell.
void PintarIcono(engine::SpritePainter& p) {
    using engine::Color;
    using glm::vec2;
    icon::Tile(p, Color::Hex(0x2d8a5f));
    const Color piel = Color::Hex(0x95d5b2);
    for (const float x : {-0.2f, 0.12f}) p.Rect({x, -0.06f}, {0.09f, 0.14f}, piel, 0.04f);
    p.Circle({0.3f, 0.06f}, 0.1f, piel);
    p.Circle({0.33f, 0.09f}, 0.025f, icon::kDark);
    std::vector<vec2> concha;
    // Eleven points trace the upper half of an ellipse: i = 0 gives (0.23, 0), i = 5 the top at
    // (-0.04, 0.26), i = 10 (-0.31, 0). Closing the polygon draws the flat base.
    for (int i = 0; i <= 10; ++i) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 10;
        concha.push_back({-0.04f + 0.27f * std::cos(a), 0.0f + 0.26f * std::sin(a)});
    }
    p.Polygon(concha, palette::kBottom);
    p.Rect({-0.04f, 0.0f}, {0.6f, 0.06f}, Color::Lerp(palette::kBottom, Color::Black(), 0.35f), 0.03f);
    const vec2 simbolo[3] = {{-0.04f, 0.17f}, {-0.11f, 0.05f}, {0.03f, 0.05f}};
    p.Polygon(simbolo, icon::kWhite);
    // The timing bar, its marker in the green zone.
    p.Rect({0, -0.3f}, {0.7f, 0.1f}, Color::Hex(0xe2444f), 0.05f);
    // The zones are stacked widest first: amber leaves 0.17 of red at either end, and green leaves
    // 0.12 of amber on either side.
    p.Rect({0, -0.3f}, {0.36f, 0.1f}, Color::Hex(0xf2a73b));
    p.Rect({0, -0.3f}, {0.12f, 0.1f}, Color::Hex(0x3ee07f));
    p.Rect({0.02f, -0.3f}, {0.035f, 0.18f}, icon::kWhite, 0.017f);
}

constexpr auto kTextos = std::to_array<std::string_view>({
    "tortugas_toca",      // the tap buttons
    "tortugas_perfecto",  // the effect of a tap in the green zone
    "tortugas_meta",      // the banner at the finish
    "tortugas_tiempo",    // the banner when the race runs out of time
});

}  // namespace

// Built on the first call and kept for the run, so callers can hold on to the reference.
const GameRecord& TortugasRecord() {
    static const GameRecord record{.juego = Juego::Tortuga,
                                   .escena = "Scenes/Tortuga",
                                   .construir = BuildTortugasScene,
                                   .titulo = "titulo_tortugas",
                                   .leccion = "tuto_tortugas",
                                   .pintarIcono = PintarIcono,
                                   .textos = kTextos};
    return record;
}

}  // namespace duo
