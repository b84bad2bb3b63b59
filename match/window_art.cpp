/*
 * Draws the closing windows' pictures from polygons, circles and rectangles in palette colours.
 * Each function passes a name, a size and a painting callback to MakeSprite, and the coordinates
 * are centred on the origin with y upwards.
 */
#include "match/window_art.hpp"

#include <cmath>
#include <numbers>

#include "frame/palette.hpp"

namespace duo {

using glm::vec2;

engine::SpriteRef Crown() {
    return engine::MakeSprite("crown", 1.4f, [](engine::SpritePainter& p) {
        // Two base corners, then three peaks with valleys between them, from right to left; the
        // gems sit 0.04 above the peaks.
        const vec2 crown[7] = {{-0.6f, -0.35f}, {0.6f, -0.35f}, {0.66f, 0.3f}, {0.3f, 0.0f}, {0.0f, 0.42f}, {-0.3f, 0.0f}, {-0.66f, 0.3f}};
        p.Polygon(crown, palette::kAccent);
        for (const vec2 gem : {vec2(-0.66f, 0.34f), vec2(0, 0.46f), vec2(0.66f, 0.34f)}) p.Circle(gem, 0.08f, palette::kAccent);
        p.Circle({0, -0.12f}, 0.09f, palette::kBottom);
    });
}

engine::SpriteRef Trophy() {
    return engine::MakeSprite("trophy", 1, [](engine::SpritePainter& p) {
        const vec2 cup[5] = {{-0.3f, 0.42f}, {0.3f, 0.42f}, {0.22f, 0.02f}, {0.0f, -0.08f}, {-0.22f, 0.02f}};
        p.Polygon(cup, palette::kAccent);
        p.Rect({0, -0.2f}, {0.1f, 0.22f}, palette::kAccent);
        p.Rect({0, -0.38f}, {0.42f, 0.12f}, palette::kAccent, 0.04f);
    });
}

engine::SpriteRef Glow() {
    return engine::MakeSprite("glow", 1, [](engine::SpritePainter& p) {
        for (int i = 0; i < 12; ++i) {
            // Steps of 30 degrees: i = 3 points straight up. Each ray is 0.24 radians wide, about
            // 14 degrees, so the translucent rays do not overlap.
            const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 6.0f;
            const vec2 ray[3] = {{0, 0}, vec2(std::cos(a - 0.12f), std::sin(a - 0.12f)) * 0.5f,
                                 vec2(std::cos(a + 0.12f), std::sin(a + 0.12f)) * 0.5f};
            p.Polygon(ray, palette::kAccent.WithAlpha(0.28f));
        }
    });
}

}  // namespace duo
