/*
 * Puts the Slaps match together and describes it to the rest of the program. SlapsRecord returns
 * the record whose construir is BuildSlapsScene; when that runs, it starts the common match scene,
 * sets the game's sounds, and builds the table, hands and HUD in turn, storing in the game the
 * parts it will drive. The game's own timings also go to the hand clips, so that what is seen
 * agrees with what is judged. PintarIcono draws the game's icon and shares nothing with the scene.
 */
#include "games/slaps/slaps_scene.hpp"

#include <array>
#include <string_view>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/shape_renderer.hpp"
#include "frame/icon_painting.hpp"
#include "games/slaps/ctrl_game_manotazos.hpp"
#include "games/slaps/slaps_clips.hpp"
#include "games/slaps/slaps_hands.hpp"
#include "games/slaps/slaps_hud.hpp"
#include "games/slaps/slaps_look.hpp"
#include "games/slaps/slaps_sounds.hpp"
#include "games/slaps/slaps_table.hpp"
#include "match/match_scene.hpp"

namespace duo {

namespace {

void BuildSlapsScene(engine::Scene& scene) {
    using namespace slaps;
    auto [game, camera, hud] = StartMatchScene<Ctrl_GameManotazos>(scene, {kFondo}, "Ctrl_GameManotazos");
    game.tEsperaFin = 0;  // the end window opens with the end check, a second after the last point
    game.audioManotazo = SlapsSounds::Manotazo();
    game.audioManotazoFail = SlapsSounds::ManotazoFail();
    game.audioEsquivar = SlapsSounds::Esquivar();
    game.audioGrillete = SlapsSounds::Grillete();
    game.audioTurnoPasa = SlapsSounds::TurnoPasa();

    const Mesa mesa = ConstruirMesa(scene);
    engine::Transform& t = mesa.mesa.transform();
    game.imgCentro = mesa.centro;
    game.animTurno = mesa.animTurno;
    // The computer's slap takes tExtraIA longer to land, a tenth of a second, or three frames at
    // 30 a second. That is why the last dodge that counts moves from frame 6 against a player to
    // frame 9 against the computer.
    const TiemposMano tiempos{.impactoHumano = game.tVentanaAtaque,
                              .impactoIA = game.tVentanaAtaque + game.tExtraIA,
                              .fuera = game.tApartada};
    for (int jugador : {1, 2}) {
        const Mano mano = ConstruirMano(t, jugador);
        // The clips get the whole Mano, including the body, shadow and flash, which are not stored
        // in the game below.
        AnimarMano(mano, tiempos);
        // Each pair below must pick the same side. The mark and sparks belong to the hand that is
        // hit, not to the striker.
        const bool arriba = jugador == 1;
        (arriba ? game.goManoTop : game.goManoBot) = mano.raiz;
        (arriba ? game.goBloqueoManoTop : game.goBloqueoManoBot) = mano.grillete;
        (arriba ? game.goGolpeP1 : game.goGolpeP2) = mano.marca;
        (arriba ? game.goParticulasMano1 : game.goParticulasMano2) = ConstruirEfectoGolpe(t, jugador);
    }
    ConstruirHud(hud, game);
}

// The top hand, raised and coming down, lands on the bottom one; strokes mark the smack.
void PintarIcono(engine::SpritePainter& p) {
    using engine::Color;
    using glm::vec2;
    icon::Tile(p, Color::Hex(0xe76f51));
    // Paints a hand round en, scaled by s. A giro of -1 negates every offset, which amounts to a
    // half turn because the rectangles are symmetrical: the first finger goes from x -0.09 to 0.09
    // and the sleeve from below to above. The palm comes last to cover the joins.
    const auto mano = [&p](vec2 en, float giro, float s, Color piel, Color manga) {
        p.Rect(en + vec2(0, -giro * 0.2f * s), vec2(0.2f, 0.2f) * s, manga, 0.04f * s);
        for (int f = 0; f < 4; ++f)
            p.Rect(en + vec2(giro * (-0.09f + 0.06f * static_cast<float>(f)), giro * 0.16f) * s, vec2(0.05f, 0.15f) * s,
                   piel, 0.025f * s);
        p.Rect(en + vec2(-giro * 0.15f, giro * 0.02f) * s, vec2(0.06f, 0.12f) * s, piel, 0.03f * s);
        p.Rect(en, vec2(0.26f, 0.22f) * s, piel, 0.08f * s);
    };
    // The order gives the depth: bottom hand, then the shadow cast on it, then the top hand, drawn
    // 1.15 times as large to look nearer.
    mano({0, -0.17f}, 1, 1, Color::Hex(0xf6c9a0), palette::kBottom);
    p.Rect({0.07f, 0.02f}, {0.3f, 0.34f}, Color(0, 0, 0, 0.18f), 0.1f);
    mano({0.03f, 0.12f}, -1, 1.15f, Color::Hex(0xe2a878), palette::kTop);
    for (const float lado : {-1.0f, 1.0f}) {
        // lado mirrors the two strokes to either side of the hands, from 0.24 outwards.
        const vec2 trazos[2][2] = {{{lado * 0.24f, -0.02f}, {lado * 0.34f, 0.02f}},
                                   {{lado * 0.24f, -0.12f}, {lado * 0.35f, -0.14f}}};
        for (const auto& trazo : trazos) p.Line(trazo, 0.025f, icon::kWhite);
    }
}

// The first two keys are also written out in the HUD's turn labels, so renaming one means changing
// both places.
constexpr auto kTextos = std::to_array<std::string_view>({
    "manotazos_atacar",      // the attacker's label
    "manotazos_defender",    // the defender's label
    "manotazos_golpe",       // the banner of a slap that lands
    "manotazos_esquivado",   // the banner of a dodged slap
    "manotazos_prisa",       // the prompt before a turn passes for want of a slap
    "manotazos_turno_pasa",  // the banner when it has passed
});

}  // namespace

const GameRecord& SlapsRecord() {
    // Made once, on the first call, and kept until the program ends, so callers may hold on to the
    // reference. The scene itself is not built here; the record only carries the function.
    static const GameRecord record{.juego = Juego::Manotazos,
                                   .escena = "Scenes/Manotazos_3D",
                                   .construir = BuildSlapsScene,
                                   .titulo = "titulo_manotazos",
                                   .leccion = "tuto_manotazos_1",
                                   .pintarIcono = PintarIcono,
                                   .textos = kTextos};
    return record;
}

}  // namespace duo
