/*
 * Draws a canvas tree by walking its graphics and skipping those that are transparent or wholly
 * off the screen. The canvas is in the render registry only while enabled.
 */
#include "engine/ui/canvas.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/screen.hpp"

namespace engine {

namespace {

// The graphic's rectangle, with a margin for its edge, lies wholly off the screen.
bool OffScreen(const Graphic& graphic, const Affine2& map) {
    // A graphic that may paint beyond its rectangle cannot be judged by it, so it is kept.
    if (!graphic.DrawsInsideItsRect()) return false;
    const glm::vec2 lo = graphic.rectMin(), hi = graphic.rectMax();
    glm::vec2 min = Apply(map, lo), max = min;
    // All four corners are mapped, since under a rotation any of them can be the extreme one.
    for (const glm::vec2 corner : {glm::vec2(hi.x, lo.y), hi, glm::vec2(lo.x, hi.y)}) {
        const glm::vec2 p = Apply(map, corner);
        min = glm::min(min, p), max = glm::max(max, p);
    }
    constexpr float kEdge = 8;
    // A right edge at -9 is skipped, one at -8 is still drawn.
    return max.x < -kEdge || max.y < -kEdge || min.x > kScreenWidth + kEdge || min.y > kScreenHeight + kEdge;
}

}  // namespace

void Canvas::DrawLayer(RenderContext& context) {
    ForEachGraphic([&](Graphic& graphic, float alpha, bool, bool) {
        if (alpha <= 0) return;
        const Affine2 map = graphic.LocalToScreen();
        if (!OffScreen(graphic, map)) graphic.DrawGraphic(context, map, alpha);
    });
}

void Canvas::OnEnable() { Engine::Current().Service<RenderRegistry>().Add(static_cast<ScreenLayer&>(*this)); }

void Canvas::OnDisable() { Engine::Current().Service<RenderRegistry>().Remove(static_cast<ScreenLayer&>(*this)); }

}  // namespace engine
