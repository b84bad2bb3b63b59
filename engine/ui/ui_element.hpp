#pragma once
// UIElement: a rectangle of the UI. Its object's transform places it in its canvas, in logical pixels (a
// canvas covers the screen, origin bottom-left); `size` is the rectangle, `pivot` the point of it that
// sits at the object's origin ((0.5, 0.5): the centre). Rotating an element 180 degrees turns it, with all
// it contains, towards the top player.
//
// Graphic: a UIElement that draws (Image, RawImage, Text). Its colour is multiplied by the tint of a
// Button using it and by the opacity of every CanvasGroup above it.
#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shape_geometry.hpp"

namespace engine {

class Canvas;

class UIElement : public Component {
public:
    glm::vec2 size{100, 100};
    glm::vec2 pivot{0.5f, 0.5f};
    bool raycastTarget = false;  // Graphics are targets by default; bare elements are not

    // Local rectangle corners, relative to the object's origin.
    glm::vec2 rectMin() const { return -pivot * size; }
    glm::vec2 rectMax() const { return (glm::vec2(1) - pivot) * size; }

    Canvas* canvas() const;
    // The map from this element's local plane to the screen.
    Affine2 LocalToScreen() const;
    bool ContainsScreenPoint(glm::vec2 screen) const;
    glm::vec2 ScreenCenter() const;
};

class Graphic : public UIElement {
public:
    Graphic() { raycastTarget = true; }
    Color color = Color::White();

    // Set by a Button's colour transition.
    void SetTransitionTint(const Color& tint) { transitionTint_ = tint; }

    // Draws with `map` (local -> screen) and the opacity of the groups above.
    virtual void DrawGraphic(RenderContext& context, const Affine2& map, float groupAlpha) = 0;
    // Whether it draws only inside its rectangle (with an edge of a few pixels), so that the canvas
    // may leave it out while the rectangle is off the screen (a screen slid away).
    virtual bool DrawsInsideItsRect() const { return true; }

protected:
    Color EffectiveColor(const Color& own, float groupAlpha) const {
        Color c = own * transitionTint_;
        c.a *= groupAlpha;
        return c;
    }

private:
    Color transitionTint_ = Color::White();
};

}  // namespace engine
