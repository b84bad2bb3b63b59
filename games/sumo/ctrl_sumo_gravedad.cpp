#include "games/sumo/ctrl_sumo_gravedad.hpp"

#include "engine/physics3d/physics.hpp"

namespace duo {

void Ctrl_SumoGravedad::Awake() {
    previa_ = engine::Physics::gravity();
    engine::Physics::SetGravity(gravedad);
}

void Ctrl_SumoGravedad::OnDestroy() { engine::Physics::SetGravity(previa_); }

}  // namespace duo
