#pragma once
// Ctrl_PanelTiro: the touch panel over one court's half of the screen. It passes the drags of the fingers
// that go down on it to its court (BeginDrag, Drag, EndDrag), each with its own finger. In Solo the top
// court's panel is hidden, so no touch reaches the computer's court.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/pointer_events.hpp"

namespace duo {

class Ctrl_CampoBasket;

class Ctrl_PanelTiro : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<Ctrl_CampoBasket> campo;

    bool AcceptsDrag() const override { return true; }
    void OnBeginDrag(const engine::PointerEventData& pointer) override;
    void OnDrag(const engine::PointerEventData& pointer) override;
    void OnEndDrag(const engine::PointerEventData& pointer) override;
};

}  // namespace duo
