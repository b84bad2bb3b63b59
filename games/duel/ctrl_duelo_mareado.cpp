/*
 * Turns both spirals by one frame's angle and the stars by its opposite; a 0.02 s frame at 180
 * gives 3.6 degrees.
 */
#include "games/duel/ctrl_duelo_mareado.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace duo {

void Ctrl_DueloMareado::Update() {
    const float giro = velEspiral * engine::Time::deltaTime();
    for (const auto& espiral : {imgEspiral1, imgEspiral2})
        if (espiral) espiral->transform().Rotate({0, 0, giro});
    if (imgEstrellas) imgEstrellas->transform().Rotate({0, 0, -giro});
}

}  // namespace duo
