/*
 * Assembles a whole match and offers it to the rest of the program as a record whose construir
 * entry is the scene builder. The builder sets the physics rules, starts the shared match scene,
 * then makes the track and the two fields. After that it joins each side's launcher to a camel on
 * the track, and adds the HUD last. The controller, the ball container and the track's markers are
 * shared by both sides, so they have to exist before the joining.
 */
#include "games/camels/camels_scene.hpp"

#include <array>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "frame/icon_painting.hpp"
#include "games/camels/camels_actors.hpp"
#include "games/camels/camels_art.hpp"
#include "games/camels/camels_hud.hpp"
#include "games/camels/camels_layout.hpp"
#include "games/camels/camels_look.hpp"
#include "games/camels/camels_sounds.hpp"
#include "games/camels/camels_table.hpp"
#include "games/camels/ctrl_camello.hpp"
#include "games/camels/ctrl_game_camellos.hpp"
#include "games/camels/ctrl_lanzador_camellos.hpp"
#include "match/match_scene.hpp"
#include "match/top_side.hpp"

namespace duo {

namespace {

using namespace camellos;

// A table seen from above: nothing falls, balls pass through each other, and the holes and drains meet only
// balls.
void PrepararFisica() {
    engine::Physics2D::SetGravity({0, 0});
    // Ball against kCapaMesa (walls and bumpers) and ball against kCapaSensor (holes and drains)
    // are not switched off here, because play depends on both.
    engine::Physics2D::IgnoreLayerCollision(kCapaSensor, kCapaSensor);
    engine::Physics2D::IgnoreLayerCollision(kCapaSensor, kCapaMesa);
    engine::Physics2D::IgnoreLayerCollision(kCapaBola, kCapaBola);
}

void BuildCamelsScene(engine::Scene& scene) {
    PrepararFisica();
    auto [game, camera, hud] = StartMatchScene<Ctrl_GameCamellos>(scene, {look::kFondo}, "Ctrl_GameCamellos");
    game.audio_cancion = CamelsSounds::Cancion();
    game.audio_puntos = CamelsSounds::Puntos();
    game.audio_movimiento = CamelsSounds::Movimiento();
    game.audio_recarga = CamelsSounds::Recarga();
    game.goHud = hud.gameObject();
    game.pfGanancia = PrefabGanancia();

    const PistaCamellos pista = BuildPista(scene);
    // Both launchers get this one container for their balls. It stands outside the fields, so the
    // half turn of field 2 is not passed on to anything placed under it.
    engine::GameObject& pelotas = scene.CreateObject("Pelotas");
    game.goPelotas = pelotas;
    const CampoCamellos abajo = BuildCampo(scene, 1, game);
    const CampoCamellos arriba = BuildCampo(scene, 2, game);
    // Despite their names, game.camello1 and game.camello2 receive the launchers. The camel itself
    // is reached through the launcher's own camello reference.
    for (int iJugador : {1, 2}) {
        Ctrl_LanzadorCamellos& lanzador = (iJugador == 1 ? abajo : arriba).lanzador;
        const float carril = iJugador == 1 ? -kCarril : kCarril;
        // The last argument is true only for side 2 in a match for two. In solo it is false for
        // both camels.
        Ctrl_Camello& camello = MakeCamello(pista.pista.transform(), iJugador, carril, iJugador == 2 && !SoloMatch());
        camello.game = game;
        camello.goPosIni = pista.salida;
        camello.goPosFin = pista.meta;
        lanzador.game = game;
        lanzador.camello = camello;
        lanzador.pfBola = PrefabBola(iJugador);
        lanzador.goPelotas = pelotas;
        lanzador.imgCentro = pista.centro;
        lanzador.audio_lanzar = CamelsSounds::Lanzar();
        (iJugador == 1 ? game.camello1 : game.camello2) = lanzador;
    }
    // The HUD is handed the controller and both fields, so it waits until the loop has filled in
    // their references.
    BuildCamelsHud(hud, game, abajo, arriba);
}

// A camel on the sand, a ball by a hole with a gold rim.
void PintarIcono(engine::SpritePainter& p) {
    using engine::Color;
    icon::Tile(p, Color::Hex(0xf4a261));
    p.Rect({0, -0.32f}, {1, 0.2f}, Color::Hex(0xe9c46a), 0);
    PintarCamello(p, {-0.06f, 0.06f}, 0.95f, palette::kBottom);
    p.Ring({0.27f, -0.31f}, 0.1f, 0.03f, palette::kAccent);
    p.Circle({0.27f, -0.31f}, 0.085f, icon::kDark);
    p.Circle({0.04f, -0.33f}, 0.06f, palette::kTop);
}

// to_array takes the size from the list, so a new key needs no count changed. The array lasts for
// the whole run, as the record that refers to it does.
constexpr auto kTextos = std::to_array<std::string_view>({
    "camellos_tocar",  // the hint in each half until its player's first shot
    "camellos_meta",   // the banner when a camel reaches the finish
});

}  // namespace

const GameRecord& CamelsRecord() {
    // Built on the first call and kept, so every caller gets a reference to the same record and
    // may hold on to it.
    static const GameRecord record{.juego = Juego::Camellos,
                                   .escena = "Scenes/Camellos",
                                   .construir = BuildCamelsScene,
                                   .titulo = "titulo_camellos",
                                   .leccion = "tuto_camellos_1",
                                   .pintarIcono = PintarIcono,
                                   .textos = kTextos};
    return record;
}

}  // namespace duo
