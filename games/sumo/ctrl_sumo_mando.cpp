/*
 * Adds the panel's player number to each press it forwards.
 */
#include "games/sumo/ctrl_sumo_mando.hpp"

#include "games/sumo/ctrl_game_sumo.hpp"

namespace duo {

void Ctrl_SumoMando::ClickBoton(int iBoton) {
    if (ctrlGame) ctrlGame->ClickBotonColorJugador(iBoton, numPlayer);
}

}  // namespace duo
