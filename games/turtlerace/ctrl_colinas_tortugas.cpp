/*
 * Gives the hills their parallax by placing them from the scenery's total movement since Start: at
 * factor 0.3, 100 units of scenery shift them 30.
 */
#include "games/turtlerace/ctrl_colinas_tortugas.hpp"

#include "engine/core/game_object.hpp"

namespace duo {

void Ctrl_ColinasTortugas::Start() {
    xInicio_ = transform().localPosition().x;
    if (goFondo) xFondoInicio_ = goFondo->transform().localPosition().x;
}

void Ctrl_ColinasTortugas::LateUpdate() {
    if (!goFondo) return;
    glm::vec3 at = transform().localPosition();
    at.x = xInicio_ + factor * (goFondo->transform().localPosition().x - xFondoInicio_);
    transform().SetLocalPosition(at);
}

}  // namespace duo
