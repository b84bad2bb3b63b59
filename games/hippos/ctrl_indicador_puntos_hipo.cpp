#include "games/hippos/ctrl_indicador_puntos_hipo.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"

namespace duo {

void Ctrl_IndicadorPuntosHipo::SetPuntos(int puntos) {
    engine::Text* label = txtPuntos.get();
    if (!label) return;
    label->outlineColor = puntos >= 2 ? color2 : puntos >= 1 ? color1 : colorN;
    label->text = puntos >= 1 ? "+" + std::to_string(puntos) : std::to_string(puntos);
}

void Ctrl_IndicadorPuntosHipo::TerminarAnim() { engine::Destroy(gameObject()); }

}  // namespace duo
