#include "engine/ui/canvas.hpp"

#include "engine/core/engine.hpp"

namespace engine {

void Canvas::DrawLayer(RenderContext& context) {
    ForEachGraphic([&](Graphic& graphic, float alpha, bool, bool) {
        if (alpha > 0) graphic.DrawGraphic(context, graphic.LocalToScreen(), alpha);
    });
}

void Canvas::OnEnable() { Engine::Current().Service<RenderRegistry>().Add(static_cast<ScreenLayer&>(*this)); }

void Canvas::OnDisable() { Engine::Current().Service<RenderRegistry>().Remove(static_cast<ScreenLayer&>(*this)); }

}  // namespace engine
