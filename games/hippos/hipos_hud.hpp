#pragma once
// The Hippos HUD: each side's score beside its hippo (the top one faces the top player, upright against
// the computer) with the target under it, the "CPU" marker in Solo, and the layer the floating score
// labels rise on; and the label's template (pfPuntos).
namespace engine {
class Transform;
}

namespace duo {

class Ctrl_GameHipos;

void ConstruirHud(engine::Transform& hud, Ctrl_GameHipos& game);

}  // namespace duo
