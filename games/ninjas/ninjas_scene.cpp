/*
 * Builds the match scene of the two-street ninja game and offers it as a GameRecord, which carries
 * the functions that build the scene and paint the icon. BuildNinjasScene starts the shared match
 * scene first, since the controller and HUD it returns are filled in by the steps that follow.
 * Each side then gets its street, ninja and HUD, and its templates go into the controller's shared
 * arrays. The time bar and the banner are made once for both sides.
 */
#include "games/ninjas/ninjas_scene.hpp"

#include <array>
#include <numbers>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/text.hpp"
#include "frame/icon_painting.hpp"
#include "games/ninjas/ctrl_cpu_ninja.hpp"
#include "games/ninjas/ctrl_game_ninjas.hpp"
#include "games/ninjas/ctrl_ninja.hpp"
#include "games/ninjas/ninjas_actors.hpp"
#include "games/ninjas/ninjas_hud.hpp"
#include "games/ninjas/ninjas_layout.hpp"
#include "games/ninjas/ninjas_look.hpp"
#include "games/ninjas/ninjas_sounds.hpp"
#include "games/ninjas/ninjas_street.hpp"
#include "match/banner.hpp"
#include "match/match_scene.hpp"
#include "match/top_side.hpp"

namespace duo {

namespace {

using namespace ninjas;

void BuildNinjasScene(engine::Scene& scene) {
    MatchCamera vista{look::kFondo};
    vista.orthographicSize = kMediaAltura;
    auto [game, camera, hud] = StartMatchScene<Ctrl_GameNinjas>(scene, vista, "Ctrl_GameNinjas");
    // Ninjas and zones ignore each other and their own kind, so a ninja standing in a zone causes
    // no contact and the street's objects are left to be detected.
    for (const auto& [a, b] : {std::pair{kCapaNinja, kCapaZona}, {kCapaNinja, kCapaNinja}, {kCapaZona, kCapaZona}})
        engine::Physics2D::IgnoreLayerCollision(a, b);
    game.vAct = Ctrl_GameNinjas::kVelocidadPorDefecto;
    // The width of one of the two identical rows of houses that BuildNinjasCalle lays side by
    // side; after a shift of this length the picture repeats.
    game.anchoCasas = kAnchoPantalla;
    game.audio_cancion = NinjasSounds::Cancion();
    game.audio_ouch1 = NinjasSounds::Ouch1();
    game.audio_ouch2 = NinjasSounds::Ouch2();
    game.audio_jump = NinjasSounds::Salto();
    game.audio_land = NinjasSounds::Aterrizaje();
    game.audio_prorroga = NinjasSounds::Prorroga();

    for (const Side side : {Side::Bottom, Side::Top}) {
        const bool arriba = side == Side::Top;
        const NinjasCalle calle = BuildNinjasCalle(scene, side);
        Ctrl_Ninja& ninja = MakeNinja(calle.raiz.transform(), arriba ? 1 : 2);
        ninja.game = game;
        (arriba ? game.goNinjaArriba : game.goNinjaAbajo) = ninja.gameObject();
        (arriba ? game.riCasas1 : game.riCasas2) = calle.casas;
        // Both sides share one array for each kind: the lower street's spikes take 0-1 and the
        // upper's 2-3, the coins 0-2 and 3-5. The upper street's midway coin is 3 + 1 = 4. The
        // test rig passes these same indexes to CrearPincho and CrearMoneda, so a change of offset
        // or order must be made there too.
        const std::size_t pinchos = arriba ? 2 : 0, monedas = arriba ? 3 : 0;
        for (std::size_t i = 0; i < calle.pinchos.size(); ++i)
            game.lPosCreacionesPinchos[pinchos + i] = calle.pinchos[i];
        for (std::size_t i = 0; i < calle.monedas.size(); ++i)
            game.lPosCreacionesMonedas[monedas + i] = calle.monedas[i];
        MakeNinjasHud(hud, game, ninja);
        if (arriba) {
            // Made in both modes, so game.cpuNinja is set in either; only its active state depends
            // on the mode.
            Ctrl_CPUNinja& cpu = MakeCpuNinja(calle.raiz.transform(), ninja);
            cpu.game = game;
            game.cpuNinja = cpu;
            cpu.gameObject().SetActive(SoloMatch());  // only the computer needs its zones
        }
    }
    MakeBarraTiempo(hud, game);
    // Over the roofs of each street, where the scores are: at the start of extra time the scores are
    // level, and at the end play has stopped.
    Banner& aviso = MakeBanner(hud, {.bottom = {540, 480 + 305},
                                     .top = {540, 1440 - 305},
                                     .size = {1000, 140},
                                     .fontSize = 96,
                                     .outline = look::kFondo,
                                     .seconds = 1.4f});
    for (engine::Text* texto : {aviso.txtAbajo.get(), aviso.txtArriba.get()}) texto->bestFit = true;
    game.aviso = aviso;
}

// Painted back to front: the dark head, the band of skin, the eyes on it, then the headband. The
// large shapes would cover the small ones in another order.
void PintarIcono(engine::SpritePainter& p) {
    using engine::Color;
    icon::Tile(p, Color::Hex(0x495057));
    p.Circle({-0.06f, 0.02f}, 0.26f, icon::kDark);
    p.Rect({-0.06f, 0.04f}, {0.44f, 0.1f}, Color::Hex(0xffddd2), 0.05f);
    p.Circle({-0.14f, 0.04f}, 0.03f, icon::kDark);
    p.Circle({0.02f, 0.04f}, 0.03f, icon::kDark);
    p.Rect({-0.06f, 0.17f}, {0.5f, 0.05f}, palette::kBottom, 0.02f);
    p.Polygon(icon::Star({0.26f, -0.26f}, 0.11f, 0.04f, 4, std::numbers::pi_v<float> / 8), Color::Hex(0xced4da));
}

constexpr auto kTextos = std::to_array<std::string_view>({
    "ninjas_saltar",         // the jump buttons' sign
    "ninjas_prorroga",       // the banner as extra time starts
    "ninjas_tiempo",         // the banner when the coins end the match
    "ninjas_menos_pinchos",  // the banner when the fewer spike hits end it
    "fin_empate",            // the banner of a draw
});

}  // namespace

const GameRecord& NinjasRecord() {
    // Built on the first call and kept for the run, so callers may hold the reference. kTextos
    // sits at namespace scope and lives as long.
    static const GameRecord record{.juego = Juego::Ninjas,
                                   .escena = "Scenes/Ninjas",
                                   .construir = BuildNinjasScene,
                                   .titulo = "titulo_ninjas",
                                   .leccion = "tuto_ninjas",
                                   .pintarIcono = PintarIcono,
                                   .textos = kTextos};
    return record;
}

}  // namespace duo
