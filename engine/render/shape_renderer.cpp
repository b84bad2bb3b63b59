/*
 * Draws the selected shape by building its contour in local units and passing it, with the map
 * from the object's plane to the screen, to the shape geometry functions. AddToLayerKey lists the
 * fields Draw reads, so that a cached static layer notices when one changes.
 */
#include "engine/render/shape_renderer.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/layer_key.hpp"

namespace engine {

void ShapeRenderer::Draw(RenderContext& context) {
    if (!context.camera) return;
    // The offset is applied before the object's transform, so it turns and scales with the object.
    const glm::mat4 local = glm::translate(transform().localToWorldMatrix(), glm::vec3(offset, 0));
    const Affine2 map = context.LocalToScreen(local);
    const float pixels = PixelsPerUnit(map);
    const Color fill = Shade(color);
    switch (shape) {
        case ShapeKind::Ring:
            DrawRing(context.list, size, ringThickness, map, fill);
            return;
        case ShapeKind::Circle: {
            ShapeStyle style{fill, filled, gradient, Shade(gradientTop), outlineWidth, Shade(outlineColor)};
            DrawContour(context.list, EllipseContour(size, SegmentsFor(size.x * 0.5f * pixels)), map, style);
            return;
        }
        case ShapeKind::RoundedRect: {
            ShapeStyle style{fill, filled, gradient, Shade(gradientTop), outlineWidth, Shade(outlineColor)};
            // SegmentsFor counts for a full circle, so each corner takes a quarter: from 3 (12 /
            // 4) to 32 (128 / 4), never 0.
            DrawContour(context.list, RoundedRectContour(size, cornerRadius, SegmentsFor(cornerRadius * pixels) / 4),
                        map, style);
            return;
        }
        case ShapeKind::Polygon: {
            ShapeStyle style{fill, filled, gradient, Shade(gradientTop), outlineWidth, Shade(outlineColor)};
            DrawContour(context.list, points, map, style);
            return;
        }
    }
}

// A new field that affects Draw must be added here too, or a static layer would keep showing the
// old picture.
void ShapeRenderer::AddToLayerKey(LayerKey& key) const {
    Renderer::AddToLayerKey(key);
    key.Add(static_cast<int>(shape));
    key.Add(size);
    key.Add(offset);
    key.Add(cornerRadius);
    key.Add(ringThickness);
    key.Add(static_cast<int>(points.size()));
    for (const glm::vec2& point : points) key.Add(point);
    key.Add(color);
    key.Add(gradient);
    key.Add(gradientTop);
    key.Add(outlineWidth);
    key.Add(outlineColor);
    key.Add(filled);
}

}  // namespace engine
