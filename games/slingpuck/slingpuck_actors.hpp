#pragma once
// A disc as the scene makes it: physics body, shape, layer, its two looks (counting for the bottom side:
// red-orange with a dot; for the top side: blue with a diamond), its band and arrow, and its bursts.
//
// Choices, and why:
// - A disc weighs 1.15 and loses speed to drag 1 and the board's friction (3 units/s²): a full pull
//   (350 px, a force of 1050 for one 0.02 s step) slings it at 18 units/s, through the gap from anywhere
//   in its half in well under a second; it comes to rest about 12 units on, in under 2 s.
// - Its position is interpolated between physics steps, so it glides on screen rather than steps.
#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace duo {

class Ctrl_DiscoSlingPuck;

Ctrl_DiscoSlingPuck& MakeSlingPuckDisc(engine::Transform& mesa, glm::vec2 at, int number);

}  // namespace duo
