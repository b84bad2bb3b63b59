#pragma once
// The Maths duel table on the HUD: the two tinted halves, each player's board with the statement, score
// board, button and markers, the shared verdicts and the time bar, wired into the controller. What
// belongs to the top player faces the top edge against a human; in Solo the top button is hidden, and
// the computer's board, score and press marker stay upright for the human, with the "CPU" marker where
// its button would be.
namespace engine {
class Transform;
}

namespace duo {

class Ctrl_GameMates;

void BuildMatesTable(engine::Transform& hud, Ctrl_GameMates& game);

}  // namespace duo
