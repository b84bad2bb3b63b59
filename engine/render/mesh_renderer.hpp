#pragma once
// MeshRenderer: a simple solid for 3D scenes (cube, cylinder along y, sphere) of `size` local units,
// seen through the orthographic camera with flat lighting from a fixed light above the scene, its back
// faces culled and its faces drawn far to near. Renderers are ordered by distance as well, which suits
// scenes of separate solids such as robots on an arena or tiles on a board.
#include <glm/glm.hpp>

#include "engine/render/renderer.hpp"

namespace engine {

enum class MeshKind { Cube, Cylinder, Sphere };

class MeshRenderer : public Renderer {
public:
    MeshKind mesh = MeshKind::Cube;
    glm::vec3 size{1, 1, 1};
    Color color = Color::White();

    // The light falls along this world direction.
    static constexpr glm::vec3 kLightDirection{0.35f, -0.8f, 0.5f};

    void Draw(RenderContext& context) override;
    void AddToLayerKey(LayerKey& key) const override;
};

}  // namespace engine
