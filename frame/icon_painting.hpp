#pragma once
// What every game icon is painted with: a rounded tile in the game's colour with a soft top light, and a
// few shapes that the painters of several icons share. Icons paint in a box of 1 x 1 units centred on
// the origin.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "engine/ui/sprite.hpp"

namespace duo::icon {

inline constexpr engine::Color kWhite = engine::Color::Hex(0xffffff);
inline constexpr engine::Color kDark = engine::Color::Hex(0x1d2233);

void Tile(engine::SpritePainter& p, engine::Color color);
// A star of `points` points, outer and inner radii, turned by `turn` radians.
std::vector<glm::vec2> Star(glm::vec2 center, float outer, float inner, int points, float turn = 0);

}  // namespace duo::icon
