#pragma once
// The hands on the table, drawn with flat shapes: a sleeve in the player's colour, the palm, four fingers
// and a thumb, the red mark the slaps taken leave, a flash for the moment one lands, the shackle that
// chains the wrist to the table, and the shadow that tells how high the hand is. The clips that move them
// are in slaps_clips.hpp.
#include "engine/core/game_object.hpp"
#include "engine/render/shape_renderer.hpp"

namespace duo::slaps {

struct Mano {
    engine::GameObject& raiz;     // at the resting place, turned to face the other hand; carries the animator
    engine::GameObject& cuerpo;   // what the clips move, raise and squash
    engine::GameObject& sombra;   // on the table under the hand
    engine::ShapeRenderer& marca;     // the hit mark, faded by the material float "_alpha"
    engine::ShapeRenderer& destello;  // the flash of a landed slap, by "_alpha" (0 at rest)
    engine::GameObject& grillete;     // the shackle, inactive until it closes
};

// The hand of player `jugador` (1: top, 2: bottom) on the table.
Mano ConstruirMano(engine::Transform& mesa, int jugador);

// The sparks that burst from player `jugador`'s hand when a slap lands on it, inactive until replayed.
engine::GameObject& ConstruirEfectoGolpe(engine::Transform& mesa, int jugador);

}  // namespace duo::slaps
