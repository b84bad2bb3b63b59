/*
 * Raises a negative score to 0 when the hole wakes, and restarts the hole's burst on request,
 * doing nothing where no effect is set.
 */
#include "games/camels/ctrl_agujero_camellos.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "frame/ui_kit.hpp"

namespace duo {

void Ctrl_AgujeroCamellos::Awake() {
    if (puntos >= 0) return;
    engine::Log::Warn("Ctrl_AgujeroCamellos ", gameObject().name(), ": puntos ", puntos, " below 0; using 0");
    puntos = 0;
}

void Ctrl_AgujeroCamellos::Celebrar() {
    if (engine::GameObject* efecto = goEfecto.get()) ui::Replay(*efecto);
}

}  // namespace duo
