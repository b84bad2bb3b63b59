/*
 * Schedules the removal once, on waking, with the `tVida` of that moment.
 */
#include "games/sumo/ctrl_efecto_temporal.hpp"

#include "engine/core/engine.hpp"

namespace duo {

void Ctrl_EfectoTemporal::Awake() { engine::Destroy(gameObject(), tVida); }

}  // namespace duo
