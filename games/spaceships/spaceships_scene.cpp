/*
 * Assembles the playable scene and describes the game to the rest of the program through one
 * GameRecord. The record carries BuildNavesScene and PintarIcono as callbacks, next to the text
 * keys. Building starts from the shared match scene, adds space, and then makes the two ships and
 * wires them to the game controller, which also receives the asteroid prefab, the spawn point and
 * the sounds.
 */
#include "games/spaceships/spaceships_scene.hpp"

#include <array>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "frame/icon_painting.hpp"
#include "games/spaceships/ctrl_game_naves.hpp"
#include "games/spaceships/ctrl_nave.hpp"
#include "games/spaceships/spaceships_actors.hpp"
#include "games/spaceships/spaceships_hud.hpp"
#include "games/spaceships/spaceships_look.hpp"
#include "games/spaceships/spaceships_sounds.hpp"
#include "games/spaceships/spaceships_space.hpp"
#include "match/match_scene.hpp"

namespace duo {

namespace {

void BuildNavesScene(engine::Scene& scene) {
    auto [game, camera, hud] = StartMatchScene<Ctrl_GameNaves>(scene, {naves::look::kFondo}, "Ctrl_GameNaves");
    // Space comes before the ships, because they are created under its mundo and keep a reference
    // to its centro.
    const NavesEspacio espacio = BuildNavesEspacio(scene);
    game.goAsteroide = PrefabAsteroide();
    game.posAsteroides = espacio.salida;
    game.goNodo3D = espacio.efectos;
    game.audioEscudo = NavesSounds::Escudo();
    game.audioAsteroideRoto = NavesSounds::Roto();
    game.audioNaveImpacto = NavesSounds::Impacto();
    game.audioNaveDestruida = NavesSounds::Destruida();

    for (int numJugador : {1, 2}) {
        Ctrl_Nave& nave = MakeNave(espacio.mundo.transform(), numJugador);
        nave.ctrlGame = game;
        nave.goCentro = espacio.centro;
        (numJugador == 1 ? game.nave1 : game.nave2) = nave.gameObject();
        // Ship 1 gets the detector whatever the mode, as nothing here looks at the mode.
        if (numJugador == 1) MakeDetectorIA(nave);
        // This has to follow MakeNave, since the HUD is laid out from the position the ship was
        // given there.
        MakeNavesHud(hud, nave);
    }
}

// Painted from back to front: the tile, four stars, the portal's ring, the ship over the ring, and
// last a rock with a darker crater.
void PintarIcono(engine::SpritePainter& p) {
    using engine::Color;
    using glm::vec2;
    icon::Tile(p, Color::Hex(0x14213d));
    for (const vec2 s : {vec2(-0.3f, 0.3f), vec2(0.28f, -0.3f), vec2(0.32f, 0.1f), vec2(-0.1f, -0.34f)})
        p.Circle(s, 0.015f, icon::kWhite);
    p.Ring({-0.05f, -0.05f}, 0.2f, 0.03f, Color::Hex(0x4cc9f0, 0.8f));
    const vec2 ship[4] = {{-0.05f, 0.1f}, {0.09f, -0.15f}, {-0.05f, -0.09f}, {-0.19f, -0.15f}};
    p.Polygon(ship, palette::kTop);
    p.Circle({0.24f, 0.24f}, 0.1f, Color::Hex(0x9c6644));
    p.Circle({0.21f, 0.27f}, 0.03f, Color::Hex(0x7f5539));
}

// These are text keys, not the texts themselves; the entry must match the key that MakeNavesHud
// gives to its label.
constexpr auto kTextos = std::to_array<std::string_view>({
    "naves_mantener",  // the hint in each half until its shield is first raised
});

}  // namespace

const GameRecord& NavesRecord() {
    // The record is built on the first call, and later calls return a reference to that same
    // object.
    static const GameRecord record{.juego = Juego::Espacio,
                                   .escena = "Scenes/NavesEscudos_3D",
                                   .construir = BuildNavesScene,
                                   .titulo = "titulo_asteroides",
                                   .leccion = "tuto_asteroides_1",
                                   .pintarIcono = PintarIcono,
                                   .textos = kTextos};
    return record;
}

}  // namespace duo
