/*
 * Places UI elements on the screen and tests points against them, carrying a screen point back
 * through the inverse map so that the test stays a plain rectangle check for turned elements too.
 */
#include "engine/ui/ui_element.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

Canvas* UIElement::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Affine2 UIElement::LocalToScreen() const {
    // Canvas units are logical pixels; the canvas object itself stays at the origin.
    glm::mat4 m = transform().localToWorldMatrix();
    // Removing the canvas's own transform leaves coordinates relative to the canvas, wherever it
    // stands.
    if (const Canvas* c = canvas()) m = glm::inverse(c->transform().localToWorldMatrix()) * m;
    // The z axis and depth are dropped.
    return Affine2(glm::vec3(m[0].x, m[0].y, 0), glm::vec3(m[1].x, m[1].y, 0), glm::vec3(m[3].x, m[3].y, 1));
}

bool UIElement::ContainsScreenPoint(glm::vec2 screen) const {
    const Affine2 map = LocalToScreen();
    if (std::abs(glm::determinant(map)) < 1e-9f) return false;  // scaled to nothing
    const glm::vec2 local = Apply(glm::inverse(map), screen);
    const glm::vec2 lo = rectMin(), hi = rectMax();
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

glm::vec2 UIElement::ScreenCenter() const { return Apply(LocalToScreen(), (rectMin() + rectMax()) * 0.5f); }

}  // namespace engine
