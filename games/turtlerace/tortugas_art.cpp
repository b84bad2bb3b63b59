/*
 * Paints the race's HUD pictures from plain shapes and hands each out as a sprite built on the
 * first request and shared afterwards. The painters work in a box one unit high, centred on the
 * origin with y upwards, and as wide as the aspect given to MakeSprite, so a painter and its
 * sprite must agree on that aspect. The bar takes its colours and green zone from the rules' own
 * constants, which keeps the picture in step with what a tap earns.
 */
#include "games/turtlerace/tortugas_art.hpp"

#include <cmath>

#include "frame/icon_painting.hpp"
#include "frame/palette.hpp"
#include "games/turtlerace/ctrl_barra_mov_tortugas.hpp"
#include "games/turtlerace/ctrl_game_tortugas.hpp"
#include "games/turtlerace/tortugas_look.hpp"

namespace duo::tortugas {

using engine::Color;
using engine::SpritePainter;
using glm::vec2;

namespace {

constexpr float kAspectoBarra = look::kTamBarra.x / look::kTamBarra.y;
constexpr int kFranjas = 64;

// What a tap at `valor` earns, as a share of the most it can: 0 at the ends, 1 in the middle.
float Ganancia(float valor) {
    // The square makes the gain fall quickly away from the middle: a tap at 0.5 earns 0.25, not
    // half.
    const float cerca = 1 - std::abs(valor);
    return cerca * cerca;
}

// The good zone's half-width on the bar: where a tap earns just kUmbralPerfecto.
float MitadZonaVerde() {
    // Solves kAvanceMinimo + kAvanceExtra * (1 - v)^2 = kUmbralPerfecto for v. The threshold must
    // lie between the least and the greatest advance, or the root has no real value or the zone's
    // width turns negative.
    const float resto = (Ctrl_GameTortugas::kUmbralPerfecto - Ctrl_BarraMovTortugas::kAvanceMinimo) /
                        Ctrl_BarraMovTortugas::kAvanceExtra;
    return 1 - std::sqrt(resto);
}

Color ColorGanancia(float ganancia) {
    if (ganancia < 0.5f) return Color::Lerp(look::kBarraExtremo, look::kBarraMedio, ganancia / 0.5f);
    return Color::Lerp(look::kBarraMedio, look::kBarraCerca, (ganancia - 0.5f) / 0.5f);
}

void PintarBarra(SpritePainter& p) {
    const float w = kAspectoBarra;
    p.Rect({0, 0}, {w, 1}, look::kBarraExtremo, 0.5f);
    const float paso = (w - 1) / kFranjas;  // the rounded ends keep the ends' colour
    for (int i = 0; i < kFranjas; ++i) {
        const float x = -(w - 1) / 2 + paso * (static_cast<float>(i) + 0.5f);
        // Each strip is 4 % wider than its step, so neighbours overlap and no seam shows. Dividing
        // by w / 2 turns x into the marker's -1 to 1 scale.
        p.Rect({x, 0}, {paso * 1.04f, 1}, ColorGanancia(Ganancia(x / (w / 2))));
    }
    // From the marker's scale to the painter's units, where the half bar measures w / 2.
    const float zona = MitadZonaVerde() * w / 2;
    p.Rect({0, 0}, {2 * zona, 1}, look::kZonaVerde);
    for (const float lado : {-1.0f, 1.0f}) p.Rect({lado * zona, 0}, {0.16f, 1}, icon::kWhite);
    p.Rect({0, 0}, {0.06f, 0.5f}, Color(1, 1, 1, 0.55f));                // the exact middle
    p.Rect({0, 0.38f}, {w - 0.6f, 0.1f}, Color(1, 1, 1, 0.14f), 0.05f);  // a soft top light
}

void PintarMarcador(SpritePainter& p) {
    const float w = look::kTamMarcador.x / look::kTamMarcador.y;
    p.Rect({0, 0}, {w, 1}, look::kTintaOscura, w / 2);
    // A corner of half the width keeps the inner shape a pill too, inside the dark one that shows
    // as its rim.
    p.Rect({0, 0}, {w * 0.62f, 0.93f}, icon::kWhite, w * 0.31f);
}

void PintarEstrella(SpritePainter& p) {
    p.Polygon(icon::Star({0, -0.02f}, 0.5f, 0.22f, 5), Color::Lerp(palette::kAccent, Color::Black(), 0.3f));
    p.Polygon(icon::Star({0, 0}, 0.44f, 0.19f, 5), palette::kAccent);
}

void PintarHuella(SpritePainter& p) {
    p.Ellipse({0, -0.12f}, {0.62f, 0.52f}, icon::kWhite);
    for (const vec2 dedo : {vec2(-0.3f, 0.22f), vec2(-0.1f, 0.36f), vec2(0.12f, 0.36f), vec2(0.31f, 0.22f)})
        p.Ellipse(dedo, {0.19f, 0.23f}, icon::kWhite);
}

void PintarBandera(SpritePainter& p) {
    p.Rect({-0.3f, -0.05f}, {0.07f, 0.9f}, look::kPoste, 0.03f);
    constexpr int kFilas = 3, kColumnas = 4;
    const vec2 cuadro{0.58f / kColumnas, 0.42f / kFilas};
    // Rows run down from 0.4 and columns right from the pole's edge; the top left square, where f
    // + c is 0, is white.
    for (int f = 0; f < kFilas; ++f)
        for (int c = 0; c < kColumnas; ++c)
            p.Rect(
                {-0.26f + cuadro.x * (static_cast<float>(c) + 0.5f), 0.4f - cuadro.y * (static_cast<float>(f) + 0.5f)},
                cuadro, (f + c) % 2 == 0 ? icon::kWhite : look::kTintaOscura);
}

void PintarFicha(SpritePainter& p, Side side) {
    const Color color = side == Side::Bottom ? palette::kBottom : palette::kTop;
    p.Circle({0, 0}, 0.5f, look::kTintaOscura);
    p.Circle({0, 0}, 0.42f, color);
    // The same symbols as on the turtles' shells, so a side can be told without its colour.
    if (side == Side::Bottom) {
        const vec2 triangulo[3] = {{0, 0.24f}, {-0.22f, -0.15f}, {0.22f, -0.15f}};
        p.Polygon(triangulo, icon::kWhite);
    } else {
        p.Rect({0, 0}, {0.36f, 0.36f}, icon::kWhite, 0.04f);
    }
}

}  // namespace

engine::SpriteRef BarraSprite() {
    static const engine::SpriteRef sprite = engine::MakeSprite("tortugas_barra", kAspectoBarra, PintarBarra);
    return sprite;
}

engine::SpriteRef MarcadorSprite() {
    static const engine::SpriteRef sprite =
        engine::MakeSprite("tortugas_marcador", look::kTamMarcador.x / look::kTamMarcador.y, PintarMarcador);
    return sprite;
}

engine::SpriteRef EstrellaSprite() {
    static const engine::SpriteRef sprite = engine::MakeSprite("tortugas_estrella", 1, PintarEstrella);
    return sprite;
}

engine::SpriteRef HuellaSprite() {
    static const engine::SpriteRef sprite = engine::MakeSprite("tortugas_huella", 1, PintarHuella);
    return sprite;
}

engine::SpriteRef BanderaSprite() {
    static const engine::SpriteRef sprite = engine::MakeSprite("tortugas_bandera", 1, PintarBandera);
    return sprite;
}

engine::SpriteRef FichaSprite(Side side) {
    // The first call builds both sides' sprites, whichever side it asks for.
    static const engine::SpriteRef abajo =
        engine::MakeSprite("tortugas_ficha_abajo", 1, [](SpritePainter& p) { PintarFicha(p, Side::Bottom); });
    static const engine::SpriteRef arriba =
        engine::MakeSprite("tortugas_ficha_arriba", 1, [](SpritePainter& p) { PintarFicha(p, Side::Top); });
    return side == Side::Bottom ? abajo : arriba;
}

}  // namespace duo::tortugas
