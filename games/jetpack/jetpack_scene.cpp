/*
 * Builds the jetpack match scene, paints the game's icon and packs both, with the scene's name and
 * text keys, into one GameRecord. The builder makes the two lanes under one parent, then hands the
 * match controller references to their pilots, flames, backgrounds and templates, along with the
 * shared prefabs and the sounds. Other code enters through the record: the test rig, for example,
 * calls `construir` and then changes the controller's fields before it first runs.
 */
#include "games/jetpack/jetpack_scene.hpp"

#include <array>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/particle_system.hpp"
#include "frame/icon_painting.hpp"
#include "games/jetpack/ctrl_fondo_jetpack.hpp"
#include "games/jetpack/ctrl_game_jetpack.hpp"
#include "games/jetpack/ctrl_jetpack_usuario.hpp"
#include "games/jetpack/jetpack_hud.hpp"
#include "games/jetpack/jetpack_lane.hpp"
#include "games/jetpack/jetpack_look.hpp"
#include "games/jetpack/jetpack_objects.hpp"
#include "games/jetpack/jetpack_sounds.hpp"
#include "match/match_scene.hpp"
#include "match/table_parts.hpp"

namespace duo {

namespace {

void BuildJetpackScene(engine::Scene& scene) {
    auto [game, camera, hud] =
        StartMatchScene<Ctrl_GameJetpack>(scene, {jetpack::look::kFondo}, "Ctrl_GameJetpack");
    ApartarCapas();
    engine::GameObject& mundo = scene.CreateObject("Mundo");
    const JetpackCarril p1 = BuildCarril(mundo.transform(), 1);
    const JetpackCarril p2 = BuildCarril(mundo.transform(), 2);
    // Only lane 2 gets these zones, because its pilot is the one stored below as `usuarioCPU`; the
    // test rig reads them back from that pilot's `lDetectoresCPU`.
    MakeZonasCpu(p2);
    // The pilots are made before anything links them to the controller, so both get it here.
    // Looping over pointers avoids copying the lanes.
    for (const JetpackCarril* carril : {&p1, &p2}) carril->usuario.game = game;

    game.bodyP1 = p1.usuario.body;
    game.bodyP2 = p2.usuario.body;
    game.partJetP1 = p1.llama;
    game.partJetP2 = p2.llama;
    game.usuarioP1 = p1.usuario;
    game.usuarioCPU = p2.usuario;
    game.fondoP1 = p1.fondo;
    game.fondoP2 = p2.fondo;
    // Mines and warnings have a template per lane, while the missile and the coin formations are
    // shared. The test rig finds a lane as the parent of its mine template, so that template must
    // stay a direct child of the lane.
    game.pfMinaP1 = p1.plantillaMina;
    game.pfMinaP2 = p2.plantillaMina;
    game.pfAvisoP1 = p1.plantillaAviso;
    game.pfAvisoP2 = p2.plantillaAviso;
    game.pfPackMonedas = PrefabsPackMonedas();
    game.pfMisil = PrefabMisil();
    game.imgCentro = MakeChild(mundo.transform(), "Centro");
    game.audio_cancion = JetpackSounds::Musica();
    game.audio_explosion = JetpackSounds::Explosion();
    game.audio_aviso = JetpackSounds::Aviso();
    game.audio_misil = JetpackSounds::Misil();
    game.audio_moneda = JetpackSounds::Moneda();
    MakeJetpackHud(hud, game, p1.usuario, p2.usuario);
}

// The pilot rising on its flame between a coin and a mine, in the lane's night colours.
void PintarIcono(engine::SpritePainter& p) {
    using engine::Color;
    using glm::vec2;
    namespace look = jetpack::look;
    icon::Tile(p, Color::Hex(0x5e60ce));
    const vec2 llama[3] = {{-0.2f, -0.12f}, {-0.04f, -0.12f}, {-0.12f, -0.42f}};
    p.Polygon(llama, look::kLlamaAlt);
    const vec2 nucleo[3] = {{-0.17f, -0.12f}, {-0.07f, -0.12f}, {-0.12f, -0.3f}};
    p.Polygon(nucleo, look::kLlama);
    // A rect is given by its centre and size: this one's lower edge is at 0.02 - 0.14 = -0.12,
    // just where both flame triangles start, so move them together.
    p.Rect({-0.12f, 0.02f}, {0.13f, 0.28f}, look::kMetal, 0.05f);
    p.Rect({0.06f, -0.02f}, {0.2f, 0.28f}, palette::kBottom, 0.07f);
    p.Circle({0.07f, 0.2f}, 0.12f, look::kAbajoClaro);
    p.Rect({0.12f, 0.21f}, {0.12f, 0.08f}, look::kVisor, 0.03f);
    // Later shapes cover earlier ones: the 0.065 disc over this 0.08 one leaves a rim 0.015 wide.
    p.Circle({0.28f, 0.3f}, 0.08f, look::kMonedaBorde);
    p.Circle({0.28f, 0.3f}, 0.065f, look::kMoneda);
    p.Polygon(icon::Star({0.28f, 0.3f}, 0.04f, 0.017f, 5), look::kMonedaMarca);
    p.Polygon(icon::Star({0.27f, -0.26f}, 0.12f, 0.08f, 10), look::kMina);
    p.Circle({0.27f, -0.26f}, 0.06f, look::kMinaCentro);
    p.Circle({0.27f, -0.26f}, 0.02f, look::kMinaLuz);
}

constexpr auto kTextos = std::to_array<std::string_view>({
    "jetpack_mantener",  // the hint by each player's edge until they first fly
    "jetpack_prorroga",  // the banner when the time runs out with the points level
});

}  // namespace

// Built on the first call and shared by reference afterwards; a caller wanting a variant copies
// it, as the test rig does to wrap `construir`.
const GameRecord& JetpackRecord() {
    static const GameRecord record{.juego = Juego::Jetpack,
                                   .escena = "Scenes/Jetpack",
                                   .construir = BuildJetpackScene,
                                   .titulo = "titulo_jetpack",
                                   .leccion = "tuto_jetpack",
                                   .pintarIcono = PintarIcono,
                                   .textos = kTextos};
    return record;
}

}  // namespace duo
