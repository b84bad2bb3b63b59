/*
 * Paints one mark per round from the results the game manager holds and lights the arrow of the
 * round to play next. Its one method only reads the manager, so the caller has to record the
 * latest round first.
 */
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
    // With indexCampeonato 1 of 3 rounds, arrow 2 shows; with index 2, arrow 3 fails i < 3 and
    // none does.
    for (std::size_t i = 0; i < lFlechas.size(); ++i)
        if (engine::Image* flecha = lFlechas[i].get())
            flecha->gameObject().SetActive(static_cast<int>(i) == manager->indexCampeonato + 1 && i < numRondas);
    for (std::size_t i = 0; i < lRellenos.size(); ++i) {
        engine::Image* relleno = lRellenos[i].get();
        if (!relleno) continue;
        // numRondas hides the spare marks, while rondas.size() keeps rondas[i] below inside the
        // array.
        const bool ronda = i < rondas.size() && i < numRondas;
        relleno->gameObject().SetActive(ronda);
        if (!ronda) continue;
        switch (rondas[i]) {
            case 1:
                relleno->color = colorGana1;
                relleno->sprite = spriteGana1;
                break;
            case 2:
                relleno->color = colorGana2;
                relleno->sprite = spriteGana2;
                break;
            case GameManager::kRondaEmpatada:
                relleno->color = engine::Color::White();
                relleno->sprite = spriteEmpate;
                break;
            default:
                relleno->color = engine::Color::White();
                relleno->sprite = spriteSinJugar;
        }
    }
}

}  // namespace duo
