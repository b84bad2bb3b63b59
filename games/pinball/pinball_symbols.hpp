#pragma once
// Each side's symbol, so that what belongs to a side reads without its colour: a dot for the bottom
// player, a diamond for the top one. On the table (flipper pivots, goal pockets) and on the HUD's
// flipper pads.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "engine/ui/sprite.hpp"
#include "match/sides.hpp"

namespace engine {
class ShapeRenderer;
class Transform;
}  // namespace engine

namespace duo::pinball {

// The symbol `size` across, on a child of `parent` at a local position.
engine::ShapeRenderer& AddSideSymbol(engine::Transform& parent, const std::string& name, glm::vec2 at, Side side,
                                     float size, engine::Color color, int order);
// The same in a sprite painter's box of 1 x 1 units.
void PaintSideSymbol(engine::SpritePainter& p, glm::vec2 at, Side side, float size, engine::Color color);

}  // namespace duo::pinball
