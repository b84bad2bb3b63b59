#pragma once
// The table: a dark board filling the screen, each half faintly in its player's colour, the dashed centre
// line (the marker that splits the touch areas), a faint print where each hand rests, and the glow that
// lights the attacker's half.
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace engine {
class Animator;
}

namespace duo::slaps {

struct Mesa {
    engine::GameObject& mesa;    // the parent of everything on the table
    engine::GameObject& centro;  // the centre-line marker
    engine::Animator& animTurno;
};

Mesa ConstruirMesa(engine::Scene& scene);

}  // namespace duo::slaps
