#pragma once
// The pictures of the turtle race's HUD, drawn by code (see tortugas_look.hpp for the colours and why).
#include "engine/ui/sprite.hpp"
#include "match/sides.hpp"

namespace duo::tortugas {

// The bar's face, for a bar of look::kTamBarra: what a tap earns along it, the green zone in the middle
// between white brackets.
engine::SpriteRef BarraSprite();
// The marker (and, tinted, the mark a tap leaves): a rounded pill with a dark rim.
engine::SpriteRef MarcadorSprite();
// A five-pointed star: the good zone's sign and a good tap's sparks.
engine::SpriteRef EstrellaSprite();
// A turtle's footprint, on the tap buttons.
engine::SpriteRef HuellaSprite();
// A chequered flag on its pole: the finish on the progress strip.
engine::SpriteRef BanderaSprite();
// A side's token on the progress strip: a disc in its colour with its symbol.
engine::SpriteRef FichaSprite(Side side);

}  // namespace duo::tortugas
