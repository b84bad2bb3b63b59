#pragma once
// What each ship shows on the HUD, beside it on the player's right: its energy bar (a vertical gauge
// filling from the player's own edge, with a lightning sign at its foot that gives way to a blinking
// warning sign while energy is low), and the hint "hold to shield" in its half until the shield is first
// raised. The upper ship's parts face the top player, and stay upright in Solo, where the hint is not
// shown (the computer needs none) and "CPU" marks the computer's ship.
namespace engine {
class Transform;
}

namespace duo {

class Ctrl_Nave;

void MakeNavesHud(engine::Transform& hud, Ctrl_Nave& nave);

}  // namespace duo
