/*
 * Projects the line's points to the screen and hands them to the draw list as one polyline with a
 * colour per point.
 */
#include "engine/render/line_renderer.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {

void LineRenderer::Draw(RenderContext& context) {
    // Two points or more also keep the divisor of the colour step below above zero.
    if (!context.camera || positions.size() < 2) return;
    const glm::mat4 toWorld = useWorldSpace ? glm::mat4(1) : transform().localToWorldMatrix();
    std::vector<glm::vec2> screen;
    screen.reserve(positions.size());
    for (const glm::vec3& p : positions)
        screen.push_back(glm::vec2(context.camera->WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(p, 1)))));
    const float pixels = width * context.camera->pixelsPerUnit();
    std::vector<Color> colors(screen.size());
    // Colours run by index, not by length: the third of five points is 2/4 of the way, however the
    // points are spaced.
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = Shade(Color::Lerp(startColor, endColor, static_cast<float>(i) / static_cast<float>(colors.size() - 1)));
    context.list.AddPolyline(screen, pixels, startColor, loop, colors);
}

float LineRenderer::ViewDepth(const Camera& camera) const {
    if (positions.empty()) return Renderer::ViewDepth(camera);
    // The first point alone stands for the whole line's depth.
    const glm::vec3 first = useWorldSpace ? positions.front() : transform().TransformPoint(positions.front());
    return camera.WorldToScreenPoint(first).z;
}

}  // namespace engine
