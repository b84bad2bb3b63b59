#pragma once
// ShapeRenderer: a flat shape on its object's local xy-plane: circle (or ellipse), rounded rectangle,
// polygon or ring, filled with a colour or a vertical gradient, with an optional outline.
// Sizes are in the object's local units (so the transform's scale applies).
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/renderer.hpp"

namespace engine {

enum class ShapeKind { Circle, RoundedRect, Polygon, Ring };

class ShapeRenderer : public Renderer {
public:
    ShapeKind shape = ShapeKind::Circle;
    glm::vec2 size{1, 1};           // bounds: a circle's diameter is size.x (an ellipse when size.y differs)
    glm::vec2 offset{0, 0};         // of the shape's centre from the object's origin
    float cornerRadius = 0;         // rounded rectangles
    float ringThickness = 0.1f;     // rings
    std::vector<glm::vec2> points;  // polygons, counter-clockwise or clockwise; concave ones are fine
    Color color = Color::White();
    bool gradient = false;          // from `color` at the bottom to `gradientTop` at the top
    Color gradientTop = Color::White();
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    bool filled = true;

    void Draw(RenderContext& context) override;
    void AddToLayerKey(LayerKey& key) const override;
};

}  // namespace engine
