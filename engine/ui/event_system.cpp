/*
 * Follows each finger from press to release and turns its touches into handler calls. A press is
 * recorded when a finger lands on something with a handler, and every later phase looks that
 * record up by finger id. The handler is held through a Ref and fetched again for each touch,
 * because it may disappear while the finger is down.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/render/render_registry.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

UIEventSystem::UIEventSystem(Engine& engine) : engine_(engine) { engine_.AddFrameSystem(*this); }

UIEventSystem::~UIEventSystem() { engine_.RemoveFrameSystem(*this); }

PointerHandler* UIEventSystem::AsHandler(Component* component) { return dynamic_cast<PointerHandler*>(component); }

Graphic* UIEventSystem::Raycast(glm::vec2 screen) const {
    std::vector<Canvas*> canvases;
    for (ScreenLayer* layer : engine_.Service<RenderRegistry>().layers())
        if (auto* canvas = dynamic_cast<Canvas*>(layer)) canvases.push_back(canvas);
    // Stable, so canvases with equal sortingOrder keep the registry's order.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    Graphic* top = nullptr;
    for (Canvas* canvas : canvases)
        canvas->ForEachGraphic([&](Graphic& graphic, float, bool, bool blocks) {
            // Later graphics are drawn on top, so the last hit overwrites earlier ones.
            if (blocks && graphic.raycastTarget && graphic.ContainsScreenPoint(screen)) top = &graphic;
        });
    return top;
}

Component* UIEventSystem::HandlerFor(Graphic* graphic) {
    if (!graphic) return nullptr;
    for (Transform* t = &graphic->transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (component->isActiveAndEnabled() && AsHandler(component.get())) return component.get();
    return nullptr;
}

void UIEventSystem::RouteInput() {
    for (const Touch& touch : Input::touches()) {
        auto press = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.finger == touch.fingerId; });
        PointerEventData event{touch.fingerId, touch.position, touch.position, touch.deltaPosition};

        if (touch.phase == TouchPhase::Began) {
            if (press != presses_.end()) presses_.erase(press);  // a stale press from a lost finger
            Component* handler = HandlerFor(Raycast(touch.position));
            // With no press recorded, the rest of this finger's touches are dropped by the lookup
            // below.
            if (!handler) continue;
            presses_.push_back({touch.fingerId, Ref<Component>(handler), touch.position, touch.position});
            AsHandler(handler)->OnPointerDown(event);
            continue;
        }
        if (press == presses_.end()) continue;
        event.pressPosition = press->pressPosition;
        event.delta = touch.position - press->lastPosition;
        press->lastPosition = touch.position;
        Component* component = press->handler.get();
        PointerHandler* handler = component ? AsHandler(component) : nullptr;

        if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
            if (!handler) continue;
            if (press->dragging) {
                // A finger at rest sends no OnDrag, but the drag stays open.
                if (touch.phase == TouchPhase::Moved) handler->OnDrag(event);
            } else if (handler->AcceptsDrag() &&
                       glm::distance(touch.position, press->pressPosition) >= PointerHandler::kDragThreshold) {
                // The first OnDrag follows at once and its delta covers only the latest step. A
                // finger going from x 100 to 108 to 113 starts dragging at 113 with delta 5, while
                // pressPosition still gives the full 13.
                press->dragging = true;
                handler->OnBeginDrag(event);
                handler->OnDrag(event);
            }
            continue;
        }
        // Ended or Canceled.
        const bool dragged = press->dragging;
        // Copied because the erase below invalidates `press`.
        const Ref<Component> pressed = press->handler;
        presses_.erase(press);
        if (!handler) continue;
        if (dragged) handler->OnEndDrag(event);
        handler->OnPointerUp(event);
        // A cancelled touch or a finished drag never clicks. `pressed` is read again because the
        // callbacks above may have removed the component, and the new raycast must lead to the
        // same handler, though perhaps through another graphic.
        if (!dragged && touch.phase == TouchPhase::Ended && pressed.get() &&
            HandlerFor(Raycast(touch.position)) == pressed.get())
            handler->OnPointerClick(event);
    }
}

}  // namespace engine
