#pragma once
// PinchosRenderer: the floor of the pit below the arena, a field of steel spikes seen from above, drawn
// as one renderer (four shaded faces per spike) rather than hundreds of shapes. The spikes lie on the
// object's local xy-plane in rows `paso` apart, over a rectangle of `extension` around the origin.
#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "engine/render/renderer.hpp"

namespace duo {

class PinchosRenderer : public engine::Renderer {
public:
    glm::vec2 extension{12, 16};
    float paso = 0.75f;
    float lado = 0.4f;  // the width of one spike's base
    engine::Color luz = engine::Color::Hex(0x6f7a8e);
    engine::Color sombra = engine::Color::Hex(0x1c222d);

    void Draw(engine::RenderContext& context) override;
    void AddToLayerKey(engine::LayerKey& key) const override;
};

}  // namespace duo
