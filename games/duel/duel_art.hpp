#pragma once
// The duel's pictures, drawn by code. Figures are seen from above and face up (towards the other player)
// as the bottom player sees them; the top half shows the same pictures turned.
#include "engine/ui/sprite.hpp"
#include "games/duel/duel_look.hpp"

namespace duo::duel {

engine::SpriteRef CalleSprite();  // the whole street, 1080 x 1920, the centre line across its middle
engine::SpriteRef SombraSprite();
engine::SpriteRef SombreroSprite(const look::Colores& lado);
engine::SpriteRef CabezaSprite();
engine::SpriteRef PonchoSprite(const look::Colores& lado);  // the shoulders, twice as wide as deep
// The drawing arm, from the shoulder at the bottom edge to the revolver's muzzle at the top edge.
engine::SpriteRef BrazoSprite(const look::Colores& lado);
engine::SpriteRef ManoSprite(const look::Colores& lado);  // the other arm, resting: the hand at the bottom
engine::SpriteRef FogonazoSprite();
engine::SpriteRef HumoSprite();
engine::SpriteRef PolvoSprite();
engine::SpriteRef EspiralSprite();
engine::SpriteRef EstrellasSprite();  // a ring of five stars
engine::SpriteRef CartelSprite();     // the wooden board the words show on, of kTamCartel's aspect
engine::SpriteRef FaltaSprite();      // the red foul board with its cross, of kTamFalta's aspect
engine::SpriteRef InsigniaSprite(const look::Colores& lado);  // the star badge the hits show on
engine::SpriteRef CruzSprite();                               // the cross on a lit foul bulb
engine::SpriteRef RadioSprite();
engine::SpriteRef OndasSprite();  // the radio's sound waves, to its right

}  // namespace duo::duel
