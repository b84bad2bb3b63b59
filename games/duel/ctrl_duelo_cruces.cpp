/*
 * Switches each cross on or off every frame from the board's lit count; without a board the count
 * is 0 and all crosses hide.
 */
#include "games/duel/ctrl_duelo_cruces.hpp"

#include "engine/core/game_object.hpp"
#include "games/sumo/ctrl_marcador_sumo.hpp"

namespace duo {

void Ctrl_DueloCruces::LateUpdate() {
    const int encendidas = marcador ? marcador->encendidas() : 0;
    for (std::size_t i = 0; i < lCruces.size(); ++i)
        if (engine::GameObject* cruz = lCruces[i].get()) cruz->SetActive(static_cast<int>(i) < encendidas);
}

}  // namespace duo
