#pragma once
// The flipper pads on the HUD: one round pad on each solid corner block of the table, over the quarter
// of the screen whose touches raise that flipper, lit while it is pressed. The touch area is the whole
// quarter (see Ctrl_PinballBarra); the pad shows where it is and that it answers. The top pads face the
// top player and are hidden in Solo, where the computer plays those flippers.
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace duo {

inline constexpr float kPadSize = 150;  // logical pixels across

// side +1: a top pad; left: on the left of the screen; `at` its centre on the screen. Named
// "BtnPalanca" + Arriba/Abajo + Izq/Der.
engine::Image& MakeFlipperPad(engine::Transform& hud, float side, bool left, glm::vec2 at);

}  // namespace duo
