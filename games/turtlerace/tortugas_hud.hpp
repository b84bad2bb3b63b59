#pragma once
// The turtle race's HUD, for each side: the timing bar with its marker, the mark a tap leaves and the
// effects of good and poor taps; the big tap button at the player's edge; and the progress strip in the
// lane's sky. What belongs to the top player faces the top edge against a human; in Solo the top button
// is hidden (the computer's seat, with "CPU", lights up where it would be for each of its taps) and the
// computer's bar and strip stay upright for the human.
namespace engine {
class Transform;
}

namespace duo {

class Ctrl_BarraMovTortugas;
class Ctrl_GameTortugas;

// Builds side iLado's HUD (1 bottom, 2 top) and answers its bar, wired to the game.
Ctrl_BarraMovTortugas& MakeTortugasHud(engine::Transform& hud, Ctrl_GameTortugas& game, int iLado);

}  // namespace duo
