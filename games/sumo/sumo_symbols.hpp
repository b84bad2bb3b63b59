#pragma once
// The symbols that go with the ring's colours, so players who cannot tell the colours apart still can
// tell the buttons: one outline per symbol, used for the buttons' pictures and for the ring's centre.
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/sprite.hpp"
#include "games/sumo/sumo_look.hpp"

namespace duo::sumo {

// The symbol's outline, centred on the origin, inside a box of 1 x 1.
std::vector<glm::vec2> ContornoSimbolo(Simbolo simbolo);
// A button's picture: the symbol in `tinta`.
engine::SpriteRef SpriteSimbolo(Simbolo simbolo, engine::Color tinta);

}  // namespace duo::sumo
