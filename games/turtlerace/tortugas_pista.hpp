#pragma once
// The race's world: the dark table with each half faintly in its side's tint, and each side's lane: the sky
// (the bottom one at sunset, the top one by moonlight), hills far off that slide slowly, the grass and
// the dirt track, and the scenery that slides past the standing turtle: grass, stones, flowers, a post at
// every fifth of the course, the start line and the chequered finish. Against a human the top lane is
// turned to face the top player; in Solo it reads upright, like the human's.
#include "engine/core/scene.hpp"
#include "match/sides.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Ctrl_Tortuga;

struct Carril {
    engine::GameObject& fondo;  // the scenery that slides; its local x runs from 0 to -look::kRecorrido
    Ctrl_Tortuga& tortuga;
};

void ConstruirPistaTortugas(engine::Scene& scene);
// `girado`: turned 180 degrees to face the top player.
Carril ConstruirCarril(engine::Scene& scene, Side side, bool girado);

}  // namespace duo
