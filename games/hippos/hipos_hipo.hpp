#pragma once
// A hippo as the scene makes it, drawn with flat shapes in its side's colours: the body behind the end
// wall, the head with its eyes, ears and snout, and the jaw that opens in front of the snout; the snout's
// solid plug in the wall, the mouth (a trigger on the head, closed), and the animator of its clips:
//   Reposo (default, looping): the head breathes and the eyes blink now and then.
//   Comer (trigger "comer"): the head lunges kAlcance over the table by kAbre with the jaw opening, holds
//     with the mouth open until kCierra, snaps shut with a gulp, leaving a ripple on the water, and is back
//     by kLargoBocado; the clip's events open and close the mouth and end the bite. Back to Reposo at its
//     end.
// Every clip keys everything the other moves, so entering one puts back what the other left.
namespace engine {
class Transform;
}

namespace duo {

class Ctrl_Hipo;

// iJugador 1: the top hippo, in blue, turned to face down the table; 2: the bottom one, in red-orange.
Ctrl_Hipo& ConstruirHipo(engine::Transform& mesa, int iJugador);

}  // namespace duo
