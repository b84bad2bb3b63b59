#pragma once
// The HUD of Camels: each player's camel board in the back corner of their field (their camel and the
// points it has walked), the points written in every hole, the hint in each half until its player's first shot,
// the "CPU" marker in Solo and the "Finish!" banner. What belongs to the top player faces the top edge
// against another human; in Solo the computer's hint is hidden and the rest stays upright.
namespace engine {
class Transform;
}

namespace duo {

class Ctrl_GameCamellos;
struct CampoCamellos;

void BuildCamelsHud(engine::Transform& hud, Ctrl_GameCamellos& game, const CampoCamellos& abajo,
                    const CampoCamellos& arriba);

}  // namespace duo
