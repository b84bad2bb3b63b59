/*
 * Describes the duel to the frame and builds its scene. DuelRecord hands out a record that holds
 * the builder and the icon painter as functions, so asking for it builds no scene. BuildDuelScene
 * starts the shared match scene, gives the game object its timing, text limits and sounds, and
 * then lays the street, the two halves and the computer's marker over one another in that order.
 */
#include "games/duel/duel_scene.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/raw_image.hpp"
#include "frame/icon_painting.hpp"
#include "frame/palette.hpp"
#include "frame/ui_kit.hpp"
#include "games/duel/ctrl_game_duel.hpp"
#include "games/duel/duel_art.hpp"
#include "games/duel/duel_half.hpp"
#include "games/duel/duel_look.hpp"
#include "games/duel/duel_sounds.hpp"
#include "match/match_scene.hpp"
#include "match/top_side.hpp"

namespace duo {

namespace {

void BuildDuelScene(engine::Scene& scene) {
    using namespace duel;
    auto [game, camera, hud] = StartMatchScene<Ctrl_GameDuel>(scene, {look::kFondo}, "Ctrl_GameDuel");
    game.tEsperaFin = 2.5f;
    // A word has 820 - 90 = 730 pixels of the board's width, and its letters are at most 170 high.
    // Both come from the layout constants, so the game and the board keep the same limits.
    game.anchoPalabra = look::kTamTextoCartel.x;
    game.tamLetraMax = look::kTamLetra;
    game.audio_fondo = SonidoFondo();
    game.audio_palabra = SonidoPalabra();
    game.audio_tiro = SonidoTiro();
    game.audio_falta = SonidoFalta();
    game.audio_mareo = SonidoMareo();

    // The centre line's marker, in the world at the camera's centre: the halves are told apart by it.
    engine::GameObject& imgCentro = scene.CreateObject("imgCentro");

    // The street never changes: one texture of it, copied each frame, costs far less than its shapes.
    auto& calle = ui::MakeNode(hud, "Calle", {540, 960}).AddComponent<engine::RawImage>();
    calle.size = {1080, 1920};
    calle.texture = CalleSprite();
    calle.raycastTarget = false;
    // The halves come after the street so that they are drawn over it. The two calls fill
    // different fields of the game and share the one centre marker.
    ConstruirMitad(hud, game, 1, imgCentro);
    ConstruirMitad(hud, game, 2, imgCentro);
    MakeCpuMarker(hud, {540, 1862}, 56);
}

void PintarIcono(engine::SpritePainter& p) {
    using engine::Color;
    constexpr float kPi = std::numbers::pi_v<float>;
    icon::Tile(p, Color::Hex(0xbc6c25));
    p.Polygon(icon::Star({0, 0.02f}, 0.34f, 0.15f, 5), palette::kAccent);
    p.Circle({0, 0.02f}, 0.1f, Color::Hex(0xdda15e));
    for (int i = 0; i < 5; ++i) {
        // Starts at 90 degrees and steps by 72, giving 90, 162, 234, 306 and 378. With the star's
        // own radius and centre, a dot falls on each of its tips.
        const float a = kPi * (0.5f + 0.4f * static_cast<float>(i));
        p.Circle(glm::vec2(std::cos(a), std::sin(a)) * 0.34f + glm::vec2(0, 0.02f), 0.035f, palette::kAccent);
    }
}

constexpr auto kTextos = std::to_array<std::string_view>({
    "disparo",           // the signal word
    "parecido_disparo",  // the decoys, comma-separated
    "duel_falta",        // the foul sign
});

}  // namespace

const GameRecord& DuelRecord() {
    static const GameRecord record{.juego = Juego::Duelo,
                                   .escena = "Scenes/Duel",
                                   .construir = BuildDuelScene,
                                   .titulo = "titulo_duel",
                                   .leccion = "tuto_duel_1",
                                   .pintarIcono = PintarIcono,
                                   .textos = kTextos};
    return record;
}

}  // namespace duo
