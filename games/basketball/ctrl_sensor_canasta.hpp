#pragma once
// Ctrl_SensorCanasta: the mouth of a hoop, a line of half-width mitadAncho through its object, across the
// court (the object's local x), under the rim. Its court's balls ask it after every physics step whether
// they dropped through: their centre crossed the line during the step, from above to below as the court
// falls (the object's local -y), between its ends. Another court's ball never counts, and neither does a
// ball that rises up through the hoop, nor one that falls back through it after rising through it.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace duo {

class Ctrl_CampoBasket;
class Ctrl_PelotaBasket;

class Ctrl_SensorCanasta : public engine::Component {
public:
    engine::Ref<Ctrl_CampoBasket> campo;
    float mitadAncho = 0.36f;

    // The ball's centre went from `desde` to `hasta` (world points) in one step: a basket for the court
    // (once per ball, while the match runs).
    void Comprobar(Ctrl_PelotaBasket& ball, glm::vec2 desde, glm::vec2 hasta);
    // Whether a move from `desde` to `hasta` drops through the mouth (rises through it, with the points
    // the other way round).
    bool Cruza(glm::vec2 desde, glm::vec2 hasta) const;
};

}  // namespace duo
