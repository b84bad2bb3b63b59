#pragma once
// Image: a sprite (or, without one, a plain rectangle with optional rounded corners) over the element's
// rectangle, tinted by `color`. With preserveAspect the sprite keeps its proportions, centred. Filled
// images show only `fillAmount` (0 to 1) of themselves: horizontally from the left, vertically from the
// bottom, or radially clockwise from the top.
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_element.hpp"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    SpriteRef sprite;
    float cornerRadius = 0;  // for the plain rectangle
    bool preserveAspect = false;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;

    void DrawGraphic(RenderContext& context, const Affine2& map, float groupAlpha) override;

private:
    void DrawContent(DrawList& list, const Affine2& map, const Color& tint) const;
};

}  // namespace engine
