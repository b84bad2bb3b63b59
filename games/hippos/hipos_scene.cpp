/*
 * Puts the Hippos match together and registers it with its icon. The scene builder starts the
 * common match scene, gives the game its sounds, builds the table, and then connects launchers and
 * hippos to the game and to the table's nodes. The builders only create the objects; the links
 * between them are made here. The record holds the scene builder and the icon painter as functions
 * for the game's frame to call.
 */
#include "games/hippos/hipos_scene.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "frame/icon_painting.hpp"
#include "games/hippos/ctrl_creador_pelotas.hpp"
#include "games/hippos/ctrl_game_hipos.hpp"
#include "games/hippos/ctrl_hipo.hpp"
#include "games/hippos/hipos_hipo.hpp"
#include "games/hippos/hipos_hud.hpp"
#include "games/hippos/hipos_look.hpp"
#include "games/hippos/hipos_pelota.hpp"
#include "games/hippos/hipos_sounds.hpp"
#include "games/hippos/hipos_table.hpp"
#include "match/match_scene.hpp"

namespace duo {

namespace {

void BuildHiposScene(engine::Scene& scene) {
    auto [game, camera, hud] = StartMatchScene<Ctrl_GameHipos>(scene, {hipos::kFondo}, "Ctrl_GameHipos");
    game.audio_cancion = HiposSounds::Cancion();
    game.audio1Puntos = HiposSounds::Puntos1();
    game.audio2Puntos = HiposSounds::Puntos2();
    game.audioNPuntos = HiposSounds::PuntosN();

    const MesaHipos mesa = ConstruirMesaHipos(scene);
    for (Ctrl_CreadorPelotas* lanzador : mesa.lanzadores) {
        lanzador->pfPelota = PrefabPelotaHipo();
        // Both launchers put their balls under the same node of the table.
        lanzador->goNodoPelotas = mesa.pelotas;
        lanzador->game = game;
    }
    for (int iJugador : {1, 2}) {
        Ctrl_Hipo& hipo = ConstruirHipo(mesa.mesa.transform(), iJugador);
        hipo.game = game;
        // The hippos share one centre object, whose height on the screen divides the touches
        // between them.
        hipo.goCentro = mesa.centro;
        hipo.audio_comer = HiposSounds::Comer();
        (iJugador == 1 ? game.hipo1 : game.hipo2) = hipo;
    }
    // The HUD writes the game's puntosGanar into its target labels as it is built, so a different
    // target would have to be set before this call.
    ConstruirHud(hud, game);
}

// A hippo's head from above, jaws wide open over a ball, on the pool's teal.
void PintarIcono(engine::SpritePainter& p) {
    using engine::Color;
    using namespace hipos;
    // Shapes are painted back to front: the mouth goes over the jaw, the tongue and teeth over the
    // mouth, and the snout over the mouth's back edge. Changing the order would hide parts.
    icon::Tile(p, Color::Hex(0x1c8a92));
    const PielHipo& piel = kPielAbajo;
    p.Ellipse({-0.2f, -0.06f}, {0.3f, 0.26f}, piel.piel);
    p.Ellipse({0.2f, -0.06f}, {0.3f, 0.26f}, piel.piel);
    p.Circle({0, -0.22f}, 0.25f, piel.piel);
    p.Rect({0, 0.1f}, {0.5f, 0.34f}, piel.piel, 0.14f);
    p.Rect({0, 0.12f}, {0.38f, 0.24f}, kBocaInterior, 0.1f);
    p.Ellipse({0, 0.05f}, {0.2f, 0.08f}, kLengua);
    for (const float x : {-0.14f, 0.14f}) p.Rect({x, 0.21f}, {0.05f, 0.07f}, kDiente, 0.02f);
    p.Rect({0, -0.06f}, {0.54f, 0.16f}, piel.clara, 0.08f);
    for (const float x : {-0.1f, 0.1f}) p.Ellipse({x, -0.06f}, {0.06f, 0.04f}, piel.oscura);
    for (const float x : {-0.13f, 0.13f}) {
        p.Circle({x, -0.24f}, 0.06f, kOjo);
        // The pupils sit 0.02 further forward than the eyes, so the hippo looks towards the ball.
        p.Circle({x, -0.22f}, 0.03f, kPupila);
    }
    p.Circle({0.02f, 0.36f}, 0.09f, kPelotaAmarilla);
    p.Circle({0.02f, 0.35f}, 0.025f, kMarcaOscura);
}

}  // namespace

const GameRecord& HiposRecord() {
    static const GameRecord record{.juego = Juego::Hipopotamos,
                                   .escena = "Scenes/Hipopotamos",
                                   .construir = BuildHiposScene,
                                   .titulo = "titulo_hipopotamos",
                                   .leccion = "tuto_hipopotamos",
                                   .pintarIcono = PintarIcono,
                                   .textos = {}};
    return record;
}

}  // namespace duo
