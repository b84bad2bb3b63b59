/*
 * Hands each drag event straight to the court and keeps no state of its own; with no court set,
 * the event is dropped.
 */
#include "games/basketball/ctrl_panel_tiro.hpp"

#include "games/basketball/ctrl_campo_basket.hpp"

namespace duo {

void Ctrl_PanelTiro::OnBeginDrag(const engine::PointerEventData& pointer) {
    if (campo) campo->BeginDrag(pointer);
}

void Ctrl_PanelTiro::OnDrag(const engine::PointerEventData& pointer) {
    if (campo) campo->Drag(pointer);
}

void Ctrl_PanelTiro::OnEndDrag(const engine::PointerEventData& pointer) {
    if (campo) campo->EndDrag(pointer);
}

}  // namespace duo
