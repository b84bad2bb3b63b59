#include "match/ctrl_progreso_torneo.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "frame/game_manager.hpp"

namespace duo {

void Ctrl_ProgresoTorneo::Iniciar() {
    const GameManager* manager = GameManager::Instance;
    if (!manager) return;
    const auto& rondas = manager->aCampeonRondasCampeonato;
    const std::size_t numRondas = static_cast<std::size_t>(std::max(0, manager->numRondasCampeonato));
    for (std::size_t i = 0; i < lFlechas.size(); ++i)
        if (engine::Image* flecha = lFlechas[i].get())
            flecha->gameObject().SetActive(static_cast<int>(i) == manager->indexCampeonato + 1 && i < numRondas);
    for (std::size_t i = 0; i < lRellenos.size(); ++i) {
        engine::Image* relleno = lRellenos[i].get();
        if (!relleno) continue;
        const bool ronda = i < rondas.size() && i < numRondas;
        relleno->gameObject().SetActive(ronda);
        if (!ronda) continue;
        const int ganador = rondas[i];
        relleno->color = ganador == 2 ? colorGana2 : ganador == 1 ? colorGana1 : engine::Color::White();
        relleno->sprite = ganador == 2 ? spriteGana2 : ganador == 1 ? spriteGana1 : spriteSinJugar;
    }
}

}  // namespace duo
