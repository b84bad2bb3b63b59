#include "games/airhockey/hockey_scene.hpp"

#include <array>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "frame/icon_painting.hpp"
#include "games/airhockey/ctrl_game_hockey.hpp"
#include "games/airhockey/ctrl_hockey_player.hpp"
#include "games/airhockey/ctrl_hockey_puck.hpp"
#include "games/airhockey/hockey_actors.hpp"
#include "games/airhockey/hockey_look.hpp"
#include "games/airhockey/hockey_sounds.hpp"
#include "games/airhockey/hockey_table.hpp"
#include "match/banner.hpp"
#include "match/match_scene.hpp"
#include "match/top_side.hpp"

namespace duo {

namespace {

void BuildHockeyScene(engine::Scene& scene) {
    auto [game, camera, hud] = StartMatchScene<Ctrl_GameHockey>(scene, {hockey::look::kBackground}, "Ctrl_GameHockey");
    const HockeyTable table = BuildHockeyTable(scene);
    engine::Transform& mesa = table.mesa.transform();
    Ctrl_HockeyPuck& puck = MakeHockeyPuck(mesa, table.saque1);
    puck.ctrlGame = game;
    Ctrl_HockeyPlayer* mallets[2] = {&MakeHockeyMallet(mesa, 1), &MakeHockeyMallet(mesa, 2)};
    for (Ctrl_HockeyPlayer* mallet : mallets) {
        mallet->ctrlGame = game;
        mallet->imgCentro = table.centro;
        mallet->goPuck = puck.gameObject();
        mallet->goPorteriaPropia = mallet->numJugador == 1 ? table.porteria1 : table.porteria2;
    }

    game.player1 = mallets[0];
    game.player2 = mallets[1];
    game.puck = puck;
    game.posIni1 = table.saque1;
    game.posIni2 = table.saque2;
    game.imgCentro = table.centro;
    game.audioGolpe = HockeySounds::Golpe();
    game.audioGol = HockeySounds::Gol();
    game.audioInicio = HockeySounds::Inicio();
    game.audioCambio = HockeySounds::Cambio();

    // Each side's score beside the centre line, on the left (the pause button sits on the right),
    // translucent so that the puck shows through it.
    MakeScorePair(hud, game, {.bottom = {130, 835}, .top = {130, 1085}, .alpha = 0.8f});
    // The banners stand where the countdown's numbers will, clear of the mallets at rest by their goals, and
    // are gone before the next countdown starts (1 s after a goal or a change of possession).
    game.aviso = MakeBanner(hud, {.bottom = {540, 700}, .top = {540, 1220}, .outline = hockey::look::kBackground,
                                  .seconds = 0.95f});
}

void PintarIcono(engine::SpritePainter& p) {
    using engine::Color;
    icon::Tile(p, Color::Hex(0x0096c7));
    p.Rect({0, 0}, {0.62f, 0.8f}, Color::Hex(0xe0f4ff), 0.14f);
    p.Rect({0, 0}, {0.62f, 0.02f}, palette::kBottom);
    p.Ring({0, 0}, 0.1f, 0.02f, palette::kBottom);
    p.Circle({0.1f, -0.2f}, 0.11f, palette::kBottom);
    p.Circle({0.1f, -0.2f}, 0.05f, Color::Hex(0xffa589));
    p.Circle({-0.08f, 0.16f}, 0.07f, icon::kDark);
}

constexpr auto kTextos = std::to_array<std::string_view>({
    "hockey_gol",     // the goal banner
    "hockey_cambio",  // the banner when the puck changes sides for being held too long
});

}  // namespace

const GameRecord& HockeyRecord() {
    static const GameRecord record{.juego = Juego::Hockey,
                                   .escena = "Scenes/Hockey",
                                   .construir = BuildHockeyScene,
                                   .titulo = "titulo_hockey",
                                   .leccion = "tuto_hockey_1",
                                   .pintarIcono = PintarIcono,
                                   .textos = kTextos};
    return record;
}

}  // namespace duo
