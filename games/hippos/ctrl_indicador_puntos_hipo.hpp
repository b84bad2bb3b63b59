#pragma once
// Ctrl_IndicadorPuntosHipo: the label that floats up from an eaten ball: "+1", "+2" or "-1", outlined in
// color1, color2 or colorN. Its animation (made with the label) rises and fades, and ends with
// TerminarAnim, which removes the label.
#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Text;
}

namespace duo {

class Ctrl_IndicadorPuntosHipo : public engine::Component {
public:
    engine::Ref<engine::Text> txtPuntos;
    engine::Color color1 = engine::Color::White();  // +1
    engine::Color color2 = engine::Color::White();  // +2 or more
    engine::Color colorN = engine::Color::Black();  // 0 or less

    void SetPuntos(int puntos);
    void TerminarAnim();
};

}  // namespace duo
