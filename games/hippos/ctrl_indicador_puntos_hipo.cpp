/*
 * Writes a label's text and outline from the points given, and destroys its object when the
 * animation ends.
 */
#include "games/hippos/ctrl_indicador_puntos_hipo.hpp"

#include <cstdio>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"

namespace duo {

void Ctrl_IndicadorPuntosHipo::SetPuntos(int puntos) {
    engine::Text* label = txtPuntos.get();
    if (!label) return;
    label->outlineColor = puntos >= 2 ? color2 : puntos >= 1 ? color1 : colorN;
    char texto[16];
    // A negative number brings its own sign: 2 gives "+2", -1 gives "-1".
    std::snprintf(texto, sizeof texto, puntos >= 1 ? "+%d" : "%d", puntos);
    label->text = texto;
}

void Ctrl_IndicadorPuntosHipo::TerminarAnim() { engine::Destroy(gameObject()); }

}  // namespace duo
