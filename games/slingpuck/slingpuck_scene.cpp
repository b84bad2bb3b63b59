/*
 * Builds the sling-puck match and publishes it to the frame as a game record. The scene function
 * starts the shared match scene, adds the board, then the discs, the computer and the labels, and
 * hands each of them to the match controller, which runs play through those references. The order
 * matters: discs hang from the board and need its centre marker, and the computer needs its aim
 * point. Lists filled here are read by index elsewhere, bottom side first, so the order of the
 * pushes is part of the contract.
 */
#include "games/slingpuck/slingpuck_scene.hpp"

#include <array>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/text.hpp"
#include "frame/icon_painting.hpp"
#include "frame/palette.hpp"
#include "frame/ui_kit.hpp"
#include "games/slingpuck/ctrl_disco_slingpuck.hpp"
#include "games/slingpuck/ctrl_game_slingpuck.hpp"
#include "games/slingpuck/ctrl_ia_slingpuck.hpp"
#include "games/slingpuck/slingpuck_actors.hpp"
#include "games/slingpuck/slingpuck_look.hpp"
#include "games/slingpuck/slingpuck_sounds.hpp"
#include "games/slingpuck/slingpuck_table.hpp"
#include "match/banner.hpp"
#include "match/match_scene.hpp"
#include "match/top_side.hpp"

namespace duo {

namespace {

using glm::vec2;

void BuildSlingPuckScene(engine::Scene& scene) {
    auto [game, camera, hud] =
        StartMatchScene<Ctrl_GameSlingPuck>(scene, {slingpuck::look::kBackground}, "Ctrl_GameSlingPuck");
    const SlingPuckTable table = BuildSlingPuckTable(scene);
    engine::Transform& mesa = table.mesa.transform();

    int number = 1;
    // Multiplying by -1 turns a point through the centre: {-2.6, -2.8} becomes {2.6, 2.8}. The
    // discs are numbered 1 to 10 but sit at 0 to 9 in lDiscos, with the bottom half's at 0 to 4.
    for (const float half : {1.0f, -1.0f}) {  // the bottom half's discs first, then their images on top
        for (const vec2 start : slingpuck::kStartBottom) {
            const vec2 at = half * start;
            Ctrl_DiscoSlingPuck& disco = MakeSlingPuckDisc(mesa, at, number++);
            disco.game = game;
            disco.goCentro = table.centro;
            game.lDiscos.push_back(disco);
        }
    }
    // The table gives the bottom burst first, so lPartGol[0] is the bottom one.
    for (engine::GameObject* burst : table.partGol) game.lPartGol.push_back(*burst);
    game.imgCentro = table.centro;
    // Half extents measured from the centre, the same figures the walls are built from.
    game.limites = {slingpuck::kHalfWidth, slingpuck::kHalfLength};
    game.audioGol = SlingPuckSounds::Gol();
    game.audioGolpe = SlingPuckSounds::Golpe();
    game.audioTirar = SlingPuckSounds::Tirar();
    game.audioProrroga = SlingPuckSounds::Prorroga();

    // The computer and the match point at each other, so both links have to be set.
    auto& ia = game.gameObject().AddComponent<Ctrl_IASlingPuck>();
    ia.game = game;
    ia.goPCentral = table.pCentral;
    game.ia = ia;

    // Each side's count beside the centre line, on the left, and its clock on the right, short of the
    // pause button; translucent, so that the discs show through them. In Solo the one clock is the human's.
    MakeScorePair(hud, game,
                  {.bottom = {110, 850}, .top = {110, 1070}, .fontSize = 120, .alpha = 0.85f, .size = {180, 150}});
    // The bottom clock is pushed first and becomes lTxtTiempo[0]. The heights lie 80 pixels either
    // side of 960, the middle of the 1920-pixel screen.
    for (const bool top : {false, true}) {
        engine::Text& clock = ui::MakeText(hud, top ? "RelojArriba" : "RelojAbajo", {770, top ? 1040.0f : 880.0f},
                                           {280, 100}, "01:30", 66, palette::kInk, true);
        clock.outlineWidth = 4;
        clock.outlineColor = slingpuck::look::kBackground;
        if (top) TopSide(clock.gameObject(), SoloView::Hidden);
        game.lTxtTiempo.push_back(clock);
    }
    MakeCpuMarker(hud, {540, 1800}, 56);
    game.aviso = MakeBanner(hud, {.bottom = {540, 560}, .top = {540, 1360}, .outline = slingpuck::look::kBackground});
}

// The board in small, drawn back to front, since later shapes cover earlier ones: tile, board,
// divider, discs, symbols, band. Each divider bar runs from 0.07 to 0.33, where it meets the edge
// of the 0.66-wide board, which leaves the gap in the middle.
void PintarIcono(engine::SpritePainter& p) {
    using engine::Color;
    icon::Tile(p, Color::Hex(0xb5838d));
    p.Rect({0, 0}, {0.66f, 0.8f}, Color::Hex(0x6d4c41), 0.1f);
    p.Rect({-0.2f, 0}, {0.26f, 0.05f}, Color::Hex(0xd7ccc8));
    p.Rect({0.2f, 0}, {0.26f, 0.05f}, Color::Hex(0xd7ccc8));
    for (const vec2 at : {vec2(-0.1f, -0.22f), vec2(0.12f, -0.12f)}) {
        p.Circle(at, 0.08f, palette::kBottom);
        p.Circle(at, 0.025f, icon::kWhite);
    }
    const vec2 top{0.05f, 0.22f};
    p.Circle(top, 0.08f, palette::kTop);
    // The corners go round the outline in order (bottom, right, top, left); swapping two of them
    // would make the shape cross itself. At 0.035 from the centre they stay well inside the 0.08
    // disc.
    const vec2 diamond[4] = {top + vec2(0, -0.035f), top + vec2(0.035f, 0), top + vec2(0, 0.035f),
                             top + vec2(-0.035f, 0)};
    p.Polygon(diamond, icon::kWhite);
    const vec2 band[3] = {{-0.3f, -0.32f}, {-0.1f, -0.36f}, {0.3f, -0.32f}};
    p.Line(band, 0.02f, icon::kDark);
}

constexpr auto kTextos = std::to_array<std::string_view>({
    "slingpuck_prorroga",  // the banner when the clock runs out on a tie
});

}  // namespace

// Built on the first call and kept for the run, so callers may hold on to the reference.
const GameRecord& SlingPuckRecord() {
    static const GameRecord record{.juego = Juego::Slingpuck,
                                   .escena = "Scenes/SlingPuck",
                                   .construir = BuildSlingPuckScene,
                                   .titulo = "titulo_slingpuck",
                                   .leccion = "tuto_slingpuck",
                                   .pintarIcono = PintarIcono,
                                   .textos = kTextos};
    return record;
}

}  // namespace duo
