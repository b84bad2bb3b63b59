/*
 * Turns routed pointer events into listener calls and keeps a count of the fingers holding the
 * button. Interactability is worked out anew on each query, so a change to a CanvasGroup further
 * up takes effect at once.
 */
#include "engine/ui/button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_element.hpp"

namespace engine {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

bool Button::IsInteractable() const {
    if (!interactable) return false;
    for (Transform* t = &transform(); t; t = t->parent())
        for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable) return false;
    return true;
}

void Button::Call(const std::vector<std::function<void()>>& actions) {
    // A copy: an action may change the list (or leave the scene).
    const std::vector<std::function<void()>> copy = actions;
    for (const auto& action : copy) action();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    // A count, not a flag: with two fingers down, lifting one leaves the button pressed.
    ++pressCount_;
    Call(onPress);
}

void Button::OnPointerUp(const PointerEventData&) {
    // Skips the release of a press that was refused. Interactability is not asked here, so a
    // button disabled while held still gets its onRelease.
    if (pressCount_ == 0) return;
    --pressCount_;
    Call(onRelease);
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) Call(onClick);
}

void Button::LateUpdate() {
    if (Graphic* graphic = targetGraphic.get())
        graphic->SetTransitionTint(!IsInteractable() ? disabledColor : pressed() ? pressedColor : normalColor);
}

}  // namespace engine
