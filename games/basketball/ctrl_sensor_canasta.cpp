/*
 * Finds baskets from two positions of a ball's centre one step apart: Cruza intersects the move
 * with the mouth line in local space, and Comprobar tries it both ways to tell a rise from a drop.
 */
#include "games/basketball/ctrl_sensor_canasta.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "games/basketball/ctrl_campo_basket.hpp"
#include "games/basketball/ctrl_game_basket.hpp"
#include "games/basketball/ctrl_pelota_basket.hpp"

namespace duo {

bool Ctrl_SensorCanasta::Cruza(glm::vec2 desde, glm::vec2 hasta) const {
    const glm::vec2 a(transform().InverseTransformPoint({desde, 0}));
    const glm::vec2 b(transform().InverseTransformPoint({hasta, 0}));
    if (!(a.y > 0 && b.y <= 0)) return false;  // not from above the line to below it
    // From y 0.3 to -0.1 the crossing lies 0.3 / 0.4 = 0.75 of the way along. The test above keeps
    // the divisor positive.
    const float x = a.x + (b.x - a.x) * (a.y / (a.y - b.y));
    return std::abs(x) <= mitadAncho;
}

void Ctrl_SensorCanasta::Comprobar(Ctrl_PelotaBasket& ball, glm::vec2 desde, glm::vec2 hasta) {
    if (ball.encestado || ball.campo != campo.get() || !campo || !campo->game || !campo->game->iniciado()) return;
    // The points are swapped to detect a rise, and the mark stays on the ball for good.
    if (Cruza(hasta, desde)) ball.subioPorElAro = true;
    if (!Cruza(desde, hasta) || ball.subioPorElAro) return;
    ball.encestado = true;
    campo->Canasta();
}

}  // namespace duo
