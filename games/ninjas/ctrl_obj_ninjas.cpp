/*
 * Carries an object along its street by vAct times the frame time while the match runs, and
 * destroys it once its x falls below kXRetirada.
 */
#include "games/ninjas/ctrl_obj_ninjas.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "games/ninjas/ctrl_game_ninjas.hpp"
#include "games/ninjas/ninjas_layout.hpp"

namespace duo {

bool Ctrl_ObjNinjas::EnJuego() const { return game && game->iniciado(); }

void Ctrl_ObjNinjas::Update() {
    if (!EnJuego()) return;
    glm::vec3 at = transform().localPosition();
    // EnJuego has already ruled out a null game.
    at.x -= game->vAct * engine::Time::deltaTime();
    transform().SetLocalPosition(at);
    if (at.x < ninjas::kXRetirada) engine::Destroy(gameObject());
}

}  // namespace duo
