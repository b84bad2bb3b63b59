#include "games/basketball/basket_scene.hpp"

#include <array>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "frame/icon_painting.hpp"
#include "games/basketball/basket_campo.hpp"
#include "games/basketball/basket_hud.hpp"
#include "games/basketball/basket_layout.hpp"
#include "games/basketball/basket_look.hpp"
#include "games/basketball/basket_sounds.hpp"
#include "games/basketball/ctrl_campo_basket.hpp"
#include "games/basketball/ctrl_cpu_basket.hpp"
#include "games/basketball/ctrl_game_basket.hpp"
#include "match/banner.hpp"
#include "match/match_scene.hpp"

namespace duo {

namespace {

// The computer's search steps: across, a twentieth of the distance, fine enough for a hoop this size;
// upwards, three twentieths, so that the 30 steps still reach the steep throws of the nearest balls. Its
// aim noise, a share of the throw's speed, is what a good player beats.
constexpr float kPasoXCpu = 0.05f;
constexpr float kPasoYCpu = 0.15f;
constexpr float kRuidoCpu = 0.1f;

void BuildBasketScene(engine::Scene& scene) {
    using namespace basket;
    const MatchCamera vista{
        .background = look::kFondo, .eulerAngles = {0, 0, 0}, .distance = 10, .orthographicSize = kMitadAlto};
    auto [game, camera, hud] = StartMatchScene<Ctrl_GameBasket>(scene, vista, "Ctrl_GameBasket");
    engine::Physics2D::IgnoreLayerCollision(kCapaPelota, kCapaPelota);
    game.audio_cancion = BasketSounds::Cancion();
    game.audio_puntos = BasketSounds::Puntos();
    game.audio_explosion = BasketSounds::Explosion();
    game.audio_rebote = BasketSounds::Rebote();
    game.audio_pelota = BasketSounds::Pelota();
    game.audio_lanzamiento = BasketSounds::Lanzamiento();

    engine::GameObject& centro = ConstruirCentro(scene);
    for (int iJugador : {1, 2}) {
        const CampoConstruido construido = ConstruirCampo(scene, iJugador);
        Ctrl_CampoBasket& campo = construido.campo;
        campo.game = game;
        campo.imgCentro = centro;
        (iJugador == 1 ? game.campoArriba : game.campoAbajo) = campo;
        if (iJugador == 1) {
            auto& cpu = campo.gameObject().AddComponent<Ctrl_CPUBasket>();
            cpu.campo = campo;
            cpu.goObj = construido.objetivoCpu;
            cpu.pasoX = kPasoXCpu;
            cpu.pasoY = kPasoYCpu;
            cpu.ruido = kRuidoCpu;
            campo.cpuBasket = cpu;
            game.cpuBasket = cpu;
        }
        ConstruirHudCampo(hud, game, campo);
    }
    game.aviso = MakeBanner(hud);
}

// A ball dropping through a hoop, its net below, with the board behind.
void PintarIcono(engine::SpritePainter& p) {
    using engine::Color;
    using glm::vec2;
    icon::Tile(p, Color::Hex(0xe85d04));
    p.Rect({0.2f, -0.02f}, {0.06f, 0.5f}, icon::kWhite, 0.02f);
    for (const float x : {-0.14f, -0.07f, 0.0f, 0.07f, 0.14f}) {
        const vec2 hebra[2] = {{x - 0.02f, -0.06f}, {x * 0.6f - 0.02f, -0.3f}};
        p.Line(hebra, 0.02f, icon::kWhite);
    }
    const vec2 nudo[2] = {{-0.15f, -0.18f}, {0.11f, -0.18f}};
    p.Line(nudo, 0.02f, icon::kWhite);
    p.Circle({-0.02f, 0.2f}, 0.17f, Color::Hex(0xf48c06));
    p.Ring({-0.02f, 0.2f}, 0.17f, 0.02f, icon::kDark);
    const vec2 vertical[2] = {{-0.02f, 0.37f}, {-0.02f, 0.03f}};
    const vec2 horizontal[2] = {{-0.19f, 0.2f}, {0.15f, 0.2f}};
    p.Line(vertical, 0.02f, icon::kDark);
    p.Line(horizontal, 0.02f, icon::kDark);
    p.Rect({-0.02f, -0.06f}, {0.38f, 0.05f}, palette::kBottom, 0.025f);
}

constexpr auto kTextos = std::to_array<std::string_view>({
    "basket_arrastra",  // the hint in each court until its first throw
    "basket_prorroga",  // the banner when the time runs out at a tie
});

}  // namespace

const GameRecord& BasketRecord() {
    static const GameRecord record{.juego = Juego::Basket,
                                   .escena = "Scenes/Basket",
                                   .construir = BuildBasketScene,
                                   .titulo = "titulo_basket",
                                   .leccion = "tuto_basket",
                                   .pintarIcono = PintarIcono,
                                   .textos = kTextos};
    return record;
}

}  // namespace duo
