#pragma once
// The camel in profile, facing right, as the menu's icon and each player's camel board paint it.
#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "engine/ui/sprite.hpp"

namespace duo::camellos {

// About 0.8 x 0.66 units at scale 1, its middle at `centro`; the blanket in `manta`.
void PintarCamello(engine::SpritePainter& p, glm::vec2 centro, float escala, engine::Color manta);

}  // namespace duo::camellos
