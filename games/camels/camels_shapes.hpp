#pragma once
// The two shapes the table and its pieces are drawn with most, each on a child of its own (see
// match/table_parts.hpp): a disc (or ring) of a given diameter, and a rectangle with rounded corners.
#include <glm/glm.hpp>
#include <string>

#include "match/table_parts.hpp"

namespace duo::camellos {

inline engine::ShapeRenderer& Disco(engine::Transform& parent, const std::string& name, glm::vec2 at, float diameter,
                                    engine::Color color, int order,
                                    engine::ShapeKind kind = engine::ShapeKind::Circle) {
    return AddShape(parent, name, at, kind, {diameter, diameter}, color, order);
}

inline engine::ShapeRenderer& Rect(engine::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                                   engine::Color color, int order, float corner = 0) {
    engine::ShapeRenderer& shape = AddShape(parent, name, at, engine::ShapeKind::RoundedRect, size, color, order);
    shape.cornerRadius = corner;
    return shape;
}

}  // namespace duo::camellos
