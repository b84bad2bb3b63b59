/*
 * Paints square menu pictures from flat shapes, in coordinates centred on the tile with y upward.
 * A painter lays down icon::Tile first and then adds shapes back to front, so a later shape covers
 * an earlier one where they meet. PlannedGameIcon finds its painter in a table by game id, while
 * MakeChampionshipIcon carries its own inline.
 */
#include "app/game_icons.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "frame/icon_painting.hpp"
#include "frame/palette.hpp"

namespace duo {
namespace {

using engine::Color;
using engine::SpritePainter;
using glm::vec2;

void Camellos(SpritePainter& p) {
    icon::Tile(p, Color::Hex(0xf4a261));
    // The sand spans y -0.36 to -0.24 and the legs end at -0.28, so the feet stand in it.
    p.Rect({0, -0.3f}, {1, 0.12f}, Color::Hex(0xe9c46a), 0);
    const Color camel = Color::Hex(0x8c5a2b);
    p.Ellipse({-0.05f, 0.02f}, {0.46f, 0.22f}, camel);
    p.Circle({-0.13f, 0.1f}, 0.1f, camel);
    p.Circle({0.06f, 0.1f}, 0.1f, camel);
    p.Rect({0.21f, 0.12f}, {0.06f, 0.24f}, camel, 0.03f);
    p.Ellipse({0.27f, 0.23f}, {0.16f, 0.08f}, camel);
    for (const float x : {-0.22f, -0.12f, 0.04f, 0.12f}) p.Rect({x, -0.17f}, {0.05f, 0.22f}, camel, 0.02f);
}

void Jetpack(SpritePainter& p) {
    icon::Tile(p, Color::Hex(0x5e60ce));
    // Painted before the tank, whose lower edge at -0.10 covers the flame's flat top at -0.08.
    const vec2 flame[3] = {{-0.16f, -0.08f}, {-0.02f, -0.08f}, {-0.09f, -0.38f}};
    p.Polygon(flame, palette::kAccent);
    p.Rect({-0.09f, 0.02f}, {0.14f, 0.24f}, Color::Hex(0xadb5bd), 0.05f);
    p.Circle({0.08f, 0.22f}, 0.11f, Color::Hex(0xffddd2));
    p.Rect({0.08f, 0.0f}, {0.18f, 0.26f}, palette::kBottom, 0.07f);
    p.Circle({0.26f, -0.25f}, 0.05f, palette::kAccent);
}

void Tortuga(SpritePainter& p) {
    icon::Tile(p, Color::Hex(0x52b788));
    const Color skin = Color::Hex(0x95d5b2);
    p.Circle({0.28f, -0.02f}, 0.09f, skin);
    for (const float x : {-0.18f, 0.14f}) p.Ellipse({x, -0.14f}, {0.1f, 0.12f}, skin);
    p.Ellipse({-0.02f, 0.0f}, {0.5f, 0.36f}, Color::Hex(0x2d6a4f));
    p.Polygon(icon::Star({-0.02f, 0.02f}, 0.12f, 0.08f, 3), Color::Hex(0x40916c));
    p.Circle({0.3f, 0.01f}, 0.02f, icon::kDark);
}

}  // namespace

engine::SpriteRef PlannedGameIcon(Juego juego) {
    static constexpr struct {
        Juego juego;
        void (*paint)(SpritePainter&);
    } kPlanned[] = {{Juego::Camellos, Camellos}, {Juego::Jetpack, Jetpack}, {Juego::Tortuga, Tortuga}};
    // An id with no row falls through to the null return, so a new picture needs both a painter
    // and a row here.
    for (const auto& planned : kPlanned)
        if (planned.juego == juego) return engine::MakeSprite("icon_planned_" + JuegoName(juego), 1, planned.paint);
    return nullptr;
}

engine::SpriteRef MakeChampionshipIcon() {
    return engine::MakeSprite("icon_championship", 1, [](SpritePainter& p) {
        icon::Tile(p, Color::Hex(0xc9184a));
        const Color gold = palette::kAccent;
        const vec2 cup[5] = {{-0.22f, 0.3f}, {0.22f, 0.3f}, {0.16f, 0.02f}, {0.0f, -0.06f}, {-0.16f, 0.02f}};
        p.Polygon(cup, gold);
        p.Ring({-0.22f, 0.17f}, 0.09f, 0.035f, gold);
        p.Ring({0.22f, 0.17f}, 0.09f, 0.035f, gold);
        p.Rect({0, -0.14f}, {0.07f, 0.16f}, gold);
        p.Rect({0, -0.26f}, {0.3f, 0.08f}, gold, 0.03f);
        // Taking the tile's red, the star looks cut out of the cup.
        p.Polygon(icon::Star({0, 0.16f}, 0.08f, 0.035f, 5), Color::Hex(0xc9184a));
    });
}

}  // namespace duo
