/*
 * Draws a side's symbol, a circle for Side::Bottom and a diamond for the other side, either as a
 * shape object under a parent or straight through a sprite painter. Both ways build the diamond
 * from the same corner points.
 */
#include "games/pinball/pinball_symbols.hpp"

#include <vector>

#include "engine/render/shape_renderer.hpp"
#include "match/table_parts.hpp"

namespace duo::pinball {

namespace {

std::vector<glm::vec2> Diamond(glm::vec2 at, float size) {
    const float h = size / 2;
    return {at + glm::vec2(0, -h), at + glm::vec2(h, 0), at + glm::vec2(0, h), at + glm::vec2(-h, 0)};
}

}  // namespace

engine::ShapeRenderer& AddSideSymbol(engine::Transform& parent, const std::string& name, glm::vec2 at, Side side,
                                     float size, engine::Color color, int order) {
    if (side == Side::Bottom)
        return AddShape(parent, name, at, engine::ShapeKind::Circle, {size * 0.8f, size * 0.8f}, color, order);
    // The object itself already sits at `at`, so the corners are built around {0, 0}; using `at`
    // again would offset the diamond twice.
    auto& diamond = AddShape(parent, name, at, engine::ShapeKind::Polygon, {1, 1}, color, order);
    diamond.points = Diamond({0, 0}, size);
    return diamond;
}

void PaintSideSymbol(engine::SpritePainter& p, glm::vec2 at, Side side, float size, engine::Color color) {
    if (side == Side::Bottom) {
        p.Circle(at, size * 0.4f, color);
        return;
    }
    const std::vector<glm::vec2> diamond = Diamond(at, size);
    p.Polygon(diamond, color);
}

}  // namespace duo::pinball
