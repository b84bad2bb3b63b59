/*
 * Paints the shared tile background and computes star outlines for the game icons.
 */
#include "frame/icon_painting.hpp"

#include <cmath>
#include <numbers>

namespace duo::icon {

void Tile(engine::SpritePainter& p, engine::Color color) {
    p.GradientRect({0, 0}, {1, 1}, engine::Color::Lerp(color, kDark, 0.25f), engine::Color::Lerp(color, kWhite, 0.12f),
                   0.22f);
}

std::vector<glm::vec2> Star(glm::vec2 center, float outer, float inner, int points, float turn) {
    std::vector<glm::vec2> star;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and inner corners alternate in steps of pi / points. With 5 points that is 10
        // corners, 36 degrees apart: the first a tip at 90 degrees, the next an inner corner at
        // 126.
        const float a = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / static_cast<float>(points)) + turn;
        const float r = i % 2 ? inner : outer;
        star.push_back(center + glm::vec2(std::cos(a), std::sin(a)) * r);
    }
    return star;
}

}  // namespace duo::icon
