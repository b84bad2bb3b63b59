/*
 * Draws a gold trophy on a red tile out of flat shapes, each painted over the ones before it, and
 * hands the result back as a named sprite.
 */
#include "app/championship_icon.hpp"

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

}  // namespace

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
        // Painted last and in the tile's own red, so the star looks like a hole in the gold cup;
        // change both red values together.
        p.Polygon(icon::Star({0, 0.16f}, 0.08f, 0.035f, 5), Color::Hex(0xc9184a));
    });
}

}  // namespace duo
