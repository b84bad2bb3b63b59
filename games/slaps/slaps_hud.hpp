#pragma once
// What each player reads in their half, laid out as the bottom player sees it and mirrored for the top one
// (turned to face them against a human, upright in Solo, where the human reads the computer's side): the
// big ATTACK! / DEFEND! label, the points, the flinch bulbs beside the hand with the padlock they lead to,
// and the prompt before a turn passes for want of a slap. On the centre line: the light that shows
// whether play runs (green with a play symbol, red with a stop symbol). Over the table: the banner.
namespace engine {
class Transform;
}

namespace duo {

class Ctrl_GameManotazos;

namespace slaps {

void ConstruirHud(engine::Transform& hud, Ctrl_GameManotazos& game);

}  // namespace slaps
}  // namespace duo
