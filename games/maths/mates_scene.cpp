/*
 * Describes the duel to the rest of the program as one record: its scene path, text keys, icon
 * painter and scene builder. The builder starts the shared match scene, lays the table on its HUD
 * and then hands the controller its sounds.
 */
#include "games/maths/mates_scene.hpp"

#include <array>
#include <string_view>

#include "engine/core/scene.hpp"
#include "frame/icon_painting.hpp"
#include "frame/palette.hpp"
#include "games/maths/ctrl_game_mates.hpp"
#include "games/maths/mates_look.hpp"
#include "games/maths/mates_sounds.hpp"
#include "games/maths/mates_table.hpp"
#include "match/match_scene.hpp"

namespace duo {

namespace {

void BuildMatesScene(engine::Scene& scene) {
    // Comes first because the table and the sounds both need the controller and HUD it returns.
    auto [game, camera, hud] = StartMatchScene<Ctrl_GameMates>(scene, {mates::look::kFondo}, "Ctrl_GameMates");
    BuildMatesTable(hud, game);
    game.audio_nuevaRonda = MatesSounds::NuevaRonda();
    game.audio_pulsado = MatesSounds::Pulsado();
    game.audio_acierto = MatesSounds::Acierto();
    game.audio_fallo = MatesSounds::Fallo();
    game.audio_cancion = MatesSounds::Musica();
}

void PintarIcono(engine::SpritePainter& p) {
    using engine::Color;
    using glm::vec2;
    icon::Tile(p, Color::Hex(0x118ab2));
    // Two crossed bars make a plus on the left; the two parallel bars after them make an equals
    // sign on the right.
    p.Rect({-0.17f, 0.14f}, {0.22f, 0.06f}, icon::kWhite, 0.03f);
    p.Rect({-0.17f, 0.14f}, {0.06f, 0.22f}, icon::kWhite, 0.03f);
    p.Rect({0.17f, 0.19f}, {0.22f, 0.06f}, palette::kAccent, 0.03f);
    p.Rect({0.17f, 0.09f}, {0.22f, 0.06f}, palette::kAccent, 0.03f);
    // The middle point is the lowest, which gives the tick its corner.
    const vec2 check[3] = {{-0.2f, -0.17f}, {-0.08f, -0.28f}, {0.2f, -0.02f}};
    p.Line(check, 0.07f, palette::kGood);
}

constexpr auto kTextos = std::to_array<std::string_view>({
    "mates_verdad",      // the buttons: "it is right"
    "mates_correcto",    // the verdict on a true statement
    "mates_incorrecto",  // the verdict on a false statement
});

}  // namespace

const GameRecord& MatesRecord() {
    // Built on the first call; later calls return the same object.
    static const GameRecord record{.juego = Juego::Mates,
                                   .escena = "Scenes/Mates",
                                   .construir = BuildMatesScene,
                                   .titulo = "titulo_mates",
                                   .leccion = "tuto_mates",
                                   .pintarIcono = PintarIcono,
                                   .textos = kTextos};
    return record;
}

}  // namespace duo
