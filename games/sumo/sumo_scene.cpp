/*
 * Assembles the sumo match and describes it to the rest of the program. SumoRecord hands out one
 * GameRecord that carries BuildSumoScene and PintarIconoSumo as callbacks, so whoever holds the
 * record can build the scene or paint the icon. Building starts from the controller:
 * StartMatchScene yields juego, its sounds and effects are filled in, and the arena, the robots
 * and the bands are then built with that same controller passed to each.
 */
#include "games/sumo/sumo_scene.hpp"

#include <array>
#include <string_view>

#include "frame/icon_painting.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "games/sumo/ctrl_game_sumo.hpp"
#include "games/sumo/ctrl_luchador_sumo.hpp"
#include "games/sumo/ctrl_sumo_gravedad.hpp"
#include "games/sumo/sumo_builders.hpp"
#include "games/sumo/sumo_look.hpp"
#include "games/sumo/sumo_sounds.hpp"
#include "match/match_scene.hpp"

namespace duo {

namespace {

void BuildSumoScene(engine::Scene& scene) {
    using namespace sumo;
    auto [juego, camera, hud] = StartMatchScene<Ctrl_GameSumo>(
        scene, {.background = kFondo, .eulerAngles = {-kInclinacionCamara, 0, 0}, .distance = 20}, "Ctrl_GameSumo");
    juego.tEsperaFin = Ctrl_GameSumo::kEsperaFinal;
    engine::GameObject& mundo = scene.CreateObject("Mundo");
    mundo.AddComponent<Ctrl_SumoGravedad>();
    juego.audioTurbo = SonidoTurbo();
    juego.audioFallo = SonidoFallo();
    juego.audioChoque = SonidoChoque();
    juego.audioFUera = SonidoFuera();
    juego.pfParticulasChoque = PrefabChoque();
    // A child of Mundo, so its offset is measured in the same space the arena and the robots are
    // built under.
    engine::GameObject& efectos = scene.CreateObject("Efectos3D", &mundo.transform());
    efectos.transform().SetLocalPosition({0, 0, -1});  // above the robots
    juego.goNodo3D = efectos;

    ConstruirArena(mundo.transform(), juego);
    Ctrl_LuchadorSumo& luchador1 = ConstruirLuchador(mundo.transform(), 1, juego);
    Ctrl_LuchadorSumo& luchador2 = ConstruirLuchador(mundo.transform(), 2, juego);
    // Each robot refers to the other's body, so these links have to wait until both calls above
    // have returned.
    luchador1.bodyRival = luchador2.body;
    luchador2.bodyRival = luchador1.body;
    juego.luchador1 = luchador1;
    juego.luchador2 = luchador2;
    ConstruirBandas(scene, juego);
}


void PintarIconoSumo(engine::SpritePainter& p) {
    icon::Tile(p, engine::Color::Hex(0x2a9d8f));
    p.Circle({0, 0}, 0.38f, engine::Color::Hex(0xe9d8a6));
    p.Ring({0, 0}, 0.38f, 0.04f, icon::kDark);
    // Painted back to front: the white dots share the centres of the coloured discs and would be
    // hidden under them if drawn first.
    p.Circle({-0.13f, -0.06f}, 0.12f, palette::kBottom);
    p.Circle({0.13f, 0.08f}, 0.12f, palette::kTop);
    p.Circle({-0.13f, -0.06f}, 0.05f, icon::kWhite);
    p.Circle({0.13f, 0.08f}, 0.05f, icon::kWhite);
}

constexpr auto kTextos = std::to_array<std::string_view>({"punto_player1"});

}  // namespace

const GameRecord& SumoRecord() {
    // Built on the first call; later calls return a reference to this same record.
    static const GameRecord record{.juego = Juego::Sumo,
                                   .escena = "Scenes/Sumo_3D",
                                   .construir = BuildSumoScene,
                                   .titulo = "titulo_sumo_robots",
                                   .leccion = "tuto_sumo_1",
                                   .pintarIcono = PintarIconoSumo,
                                   .textos = kTextos};
    return record;
}

}  // namespace duo
