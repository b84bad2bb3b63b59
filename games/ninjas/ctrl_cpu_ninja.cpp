/*
 * Drives a ninja without a player: enabling the component starts a repeating check that reads
 * three zones and, on a yes, calls the ninja's own jump.
 */
#include "games/ninjas/ctrl_cpu_ninja.hpp"

#include "engine/core/time.hpp"
#include "games/ninjas/ctrl_game_ninjas.hpp"
#include "games/ninjas/ctrl_ninja.hpp"
#include "games/ninjas/ctrl_zona_ia_ninja.hpp"
#include "match/cpu_turns.hpp"

namespace duo {

// The flag is never cleared, so enabling again cannot start a second loop; with no game set it
// stays false and a later enable can still start.
void Ctrl_CPUNinja::OnEnable() {
    if (enMarcha || !game) return;
    enMarcha = true;
    StartCoroutine(TurnosCpu(engine::Ref<MatchController>(*game), frecuenciaComprobacion, frecuenciaComprobacion,
                             [this] { ComprobarQuererSaltar(); }));
}

// Spikes in the ninja's own lane win over everything, even spikes in the other lane. An unset
// reference gives false, which also protects the caller's use of ninja.
bool Ctrl_CPUNinja::QuiereSaltar() const {
    if (!ninja || !zonaAbajo || !zonaMid || !zonaArriba) return false;
    const Ctrl_ZonaIaNinja& propia = ninja->abajo ? *zonaAbajo : *zonaArriba;
    const Ctrl_ZonaIaNinja& otra = ninja->abajo ? *zonaArriba : *zonaAbajo;
    if (propia.pinchos()) return true;
    return (zonaMid->monedas() || otra.monedas()) && !otra.pinchos();
}

void Ctrl_CPUNinja::ComprobarQuererSaltar() {
    fUltimaComprobacion = engine::Time::time();
    ++numComprobaciones;
    if (QuiereSaltar()) ninja->ClickSaltar();
}

}  // namespace duo
