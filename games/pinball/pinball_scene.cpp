/*
 * Builds a playable match by wiring together parts made elsewhere, then offers that builder
 * through a constant record. The shared match start runs first, since it yields the controller,
 * camera and HUD that later steps need; the table follows, and its root parents the ball, flippers
 * and obstacles. Links run both ways: the actors get the controller, and the controller gets the
 * actors, serve points and sounds.
 */
#include "games/pinball/pinball_scene.hpp"

#include <array>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/input/key_code.hpp"
#include "engine/ui/image.hpp"
#include "frame/icon_painting.hpp"
#include "frame/palette.hpp"
#include "games/pinball/ctrl_game_pinball.hpp"
#include "games/pinball/ctrl_pinball_barra.hpp"
#include "games/pinball/ctrl_pinball_bola.hpp"
#include "games/pinball/ctrl_pinball_bumper.hpp"
#include "games/pinball/pinball_actors.hpp"
#include "games/pinball/pinball_look.hpp"
#include "games/pinball/pinball_pads.hpp"
#include "games/pinball/pinball_sounds.hpp"
#include "games/pinball/pinball_table.hpp"
#include "match/banner.hpp"
#include "match/match_scene.hpp"
#include "match/top_side.hpp"

namespace duo {

namespace {

using engine::KeyCode;

// The sign of side picks the half, -1 bottom and +1 top; left is as seen on the screen for both
// players.
struct FlipperPlace {
    float side;
    bool left;
    KeyCode key;  // on desktop: Z and X for the bottom player, N and M for the top one
};
// Row order becomes the index in game.barras: 0 bottom left, 1 bottom right, 2 top left, 3 top
// right.
constexpr FlipperPlace kFlippers[4] = {
    {-1, true, KeyCode::Z}, {-1, false, KeyCode::X}, {1, true, KeyCode::N}, {1, false, KeyCode::M}};

void BuildPinballScene(engine::Scene& scene) {
    auto [game, camera, hud] =
        StartMatchScene<Ctrl_GamePinball>(scene, {pinball::look::kBackground}, "Ctrl_GamePinball");
    const PinballTable table = BuildPinballTable(scene);
    engine::Transform& mesa = table.mesa.transform();

    // Made before the obstacles, because each of them is linked to it below.
    Ctrl_PinballBola& bola = MakePinballBall(mesa);
    bola.ctlGame = game;
    bola.goCentro = table.centro;
    for (int i = 0; i < 4; ++i) {
        const FlipperPlace& place = kFlippers[i];
        Ctrl_PinballBarra& barra = MakePinballFlipper(mesa, place.side, place.left);
        barra.ctrlGame = game;
        barra.objCentro = table.centro;
        barra.tecla = place.key;
        // Projecting the corner block's world position keeps the pad on its block when the table's
        // layout or the camera's framing is changed.
        const glm::vec2 pad(camera.WorldToScreenPoint({pinball::BlockFootOf(place.side, place.left), 0}));
        barra.imgBoton = MakeFlipperPad(hud, place.side, place.left, pad);
        game.barras[i] = barra;
    }
    // Bumper and cannon share one component type, so one loop links both; the order matters, as
    // index 0 becomes goBumper and index 1 goCanon.
    Ctrl_PinballBumper* obstaculos[2] = {&MakePinballBumper(mesa), &MakePinballCannon(mesa)};
    for (Ctrl_PinballBumper* obstaculo : obstaculos) {
        obstaculo->ctrlGame = game;
        obstaculo->bola = bola;
    }

    game.bola = bola;
    game.goBumper = *obstaculos[0];
    game.goCanon = *obstaculos[1];
    game.goPosIniP1 = table.saque1;
    game.goPosIniP2 = table.saque2;
    game.tEsperaFin = 0;  // the wait before the end check has passed already
    game.audioGol = PinballSounds::Gol();
    game.audioBumper = PinballSounds::Bumper();
    game.audioPalanca = PinballSounds::Palanca();
    game.audioSaque = PinballSounds::Saque();

    // Each side's score beside the centre line, on the left (the pause button sits on the right),
    // translucent so that the ball shows through it.
    MakeScorePair(hud, game, {.bottom = {95, 850}, .top = {95, 1070}, .fontSize = 120, .alpha = 0.85f,
                              .size = {170, 150}});
    // Projected from the same block as the top right pad, which Solo hides, so both are given the
    // same point.
    MakeCpuMarker(hud, glm::vec2(camera.WorldToScreenPoint({pinball::BlockFootOf(1, false), 0})), 56);
    game.aviso = MakeBanner(hud, {.outline = pinball::look::kBackground});
}

// The right flipper is the left one mirrored in x, with its corners listed in reverse so that both
// outlines keep the same winding.
void PintarIcono(engine::SpritePainter& p) {
    using engine::Color;
    using glm::vec2;
    icon::Tile(p, Color::Hex(0x3a0ca3));
    const vec2 left[4] = {{-0.32f, -0.22f}, {-0.05f, -0.32f}, {-0.05f, -0.27f}, {-0.32f, -0.15f}};
    const vec2 right[4] = {{0.32f, -0.22f}, {0.32f, -0.15f}, {0.05f, -0.27f}, {0.05f, -0.32f}};
    p.Polygon(left, palette::kBottom);
    p.Polygon(right, palette::kBottom);
    p.Circle({-0.15f, 0.2f}, 0.09f, palette::kAccent);
    p.Circle({0.18f, 0.12f}, 0.07f, Color::Hex(0x4cc9f0));
    p.Circle({0.05f, -0.05f}, 0.07f, icon::kWhite);
}

constexpr auto kTextos = std::to_array<std::string_view>({
    "pinball_gol",    // the goal banner
    "pinball_saque",  // the banner when a resting or lingering ball is served again
});

}  // namespace

// Built on the first call and shared by later ones, so the returned reference stays valid;
// construir only stores the builder.
const GameRecord& PinballRecord() {
    static const GameRecord record{.juego = Juego::Pinball,
                                   .escena = "Scenes/Pinball_3D",
                                   .construir = BuildPinballScene,
                                   .titulo = "titulo_pinball",
                                   .leccion = "tuto_pinball_1",
                                   .pintarIcono = PintarIcono,
                                   .textos = kTextos};
    return record;
}

}  // namespace duo
