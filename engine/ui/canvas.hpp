#pragma once
// Canvas: the root of a UI tree, drawn over the world in screen space. Its object stays at the origin; its
// children are laid out in logical pixels. Canvases draw in sortingOrder (low first); inside one, objects
// draw in hierarchy order, parents before children, so later siblings cover earlier ones. Touches reach
// the topmost raycast target under them.
#include "engine/core/component.hpp"
#include "engine/render/render_registry.hpp"

namespace engine {

class Graphic;

class Canvas : public Component, public ScreenLayer {
public:
    int sortingOrder = 0;

    int layerOrder() const override { return sortingOrder; }
    void DrawLayer(RenderContext& context) override;

    // Calls visit(graphic, groupAlpha, interactable, blocksRaycasts) for every active graphic, in draw order.
    template <class Visit> void ForEachGraphic(Visit&& visit);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

#include "engine/ui/canvas_walk.hpp"
