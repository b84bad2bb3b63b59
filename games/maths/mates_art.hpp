#pragma once
// The pictures of Maths duel, drawn by code (see mates_look.hpp for the colours and why).
#include "engine/core/color.hpp"
#include "engine/ui/sprite.hpp"
#include "games/maths/ctrl_game_mates.hpp"

namespace duo::mates {

// A board in one of its four states, for a board of look::kTamPizarra.
engine::SpriteRef PizarraSprite(EstadoPizarra estado);
// A tick (true) in a disc of its colour.
engine::SpriteRef VerdaderoSprite();
// A cross (false) in a disc of its colour.
engine::SpriteRef FalsoSprite();
// A gold star: a point won.
engine::SpriteRef EstrellaSprite();
// The tick on the buttons, in chalk white.
engine::SpriteRef MarcaBotonSprite();
// The table under everything, 1080 x 1920: each half in its colour under a faint squared grid, sixteen
// squares high.
engine::SpriteRef FondoSprite();

}  // namespace duo::mates
