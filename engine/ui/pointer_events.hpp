#pragma once
// Pointer events of the UI. A component that also derives from PointerHandler receives the touches routed
// to its object: the topmost raycast target under a finger, or the nearest handler among its parents.
#include <glm/glm.hpp>

namespace engine {

struct PointerEventData {
    int fingerId = 0;
    glm::vec2 position{0, 0};       // now, in logical screen pixels
    glm::vec2 pressPosition{0, 0};  // where the finger went down
    glm::vec2 delta{0, 0};          // since the previous event
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // Lifted over the element it went down on, without a drag.
    virtual void OnPointerClick(const PointerEventData&) {}
    // Drags start once the finger has moved kDragThreshold pixels; only handlers that accept them get them.
    virtual bool AcceptsDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}

    static constexpr float kDragThreshold = 12;
};

}  // namespace engine
