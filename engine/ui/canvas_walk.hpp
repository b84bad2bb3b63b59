/*
 * Walks a canvas tree depth first, handing each graphic the group state gathered from its
 * ancestors and its own object.
 */
#pragma once
// Canvas::ForEachGraphic: the one walk of a canvas tree, shared by drawing and touch routing.
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_element.hpp"

namespace engine {
namespace detail {

template <class Visit>
void WalkUI(GameObject& object, float alpha, bool interactable, bool blocks, Visit& visit) {
    // An inactive object ends the walk for its whole subtree.
    if (!object.activeInHierarchy()) return;
    // Groups are gathered before any graphic is visited, so component order on the object does not
    // matter. The state is passed by value, so siblings are unaffected: alpha 0.5 inside 0.5 gives
    // 0.25 for that branch alone.
    for (const auto& component : object.components()) {
        if (auto* group = dynamic_cast<CanvasGroup*>(component.get()); group && group->enabled()) {
            alpha *= group->alpha;
            interactable = interactable && group->interactable;
            blocks = blocks && group->blocksRaycasts;
        }
    }
    for (const auto& component : object.components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->isActiveAndEnabled())
            visit(*graphic, alpha, interactable, blocks);
    for (Transform* child : object.transform().children()) WalkUI(child->gameObject(), alpha, interactable, blocks, visit);
}

}  // namespace detail

template <class Visit>
void Canvas::ForEachGraphic(Visit&& visit) {
    detail::WalkUI(gameObject(), 1.0f, true, true, visit);
}

}  // namespace engine
