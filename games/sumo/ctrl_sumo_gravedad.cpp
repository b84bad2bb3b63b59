/*
 * Applies gravedad to the whole physics world as the component wakes.
 */
#include "games/sumo/ctrl_sumo_gravedad.hpp"

#include "engine/physics3d/physics.hpp"

namespace duo {

void Ctrl_SumoGravedad::Awake() { engine::Physics::SetGravity(gravedad); }

}  // namespace duo
