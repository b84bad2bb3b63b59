#pragma once
// LineRenderer: a polyline through `positions` (world space, or the object's local space when
// useWorldSpace is false), `width` world units wide, its colour running from startColor at the first
// point to endColor at the last.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/renderer.hpp"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<glm::vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float width = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    void Draw(RenderContext& context) override;
    float ViewDepth(const Camera& camera) const override;
};

}  // namespace engine
