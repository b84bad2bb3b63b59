#pragma once
// The ball, the flippers, the bumper and the cannon as the scene makes them: physics body, shapes,
// surfaces and look, plus the pictures behind the obstacles' animator triggers and the goal burst.
//
// Choices, and why:
// - The ball weighs 4.3, which makes the table's pull an acceleration of 7 units/s²: a ball dropped
//   from the centre line reaches a flipper in about 1.4 s. Its serve speed cap is 12 and grows to at
//   most 24 (twice the serve cap); against that pull a flip at the cap climbs over 10 units straight up,
//   half as much again as the 6.9 from a flipper to the centre line, so every full flip from rest,
//   slanted as flips are, still clears it (the tests measure the weakest).
// - Flippers are kinematic: nothing pushes them, and a flip hands the ball the arm's own speed (750
//   degrees a second, a full swing in under a tenth of a second). They are a tapered capsule: a disc at
//   the pivot, a smaller one at the tip, and the plate between.
// - Each flipper's arm points towards the table's axis; it lies along local -x on the left of the
//   screen and +x on the right, so that every flipper's angles lie between 150 and 210 degrees and the
//   swing never passes 0/360.
// - The bumper is a disc 1.3 across; the cannon a steel disc whose barrel shows where the next shot
//   goes, with a mouth (its trigger) 0.8 across: the ball's centre must come within 0.7 of the cannon's
//   to be caught.
#include "engine/core/prefab.hpp"

namespace engine {
class Transform;
}  // namespace engine

namespace duo {

class Ctrl_PinballBarra;
class Ctrl_PinballBola;
class Ctrl_PinballBumper;

Ctrl_PinballBola& MakePinballBall(engine::Transform& mesa);
// side +1: a top flipper (blue); left: on the left of the screen.
Ctrl_PinballBarra& MakePinballFlipper(engine::Transform& mesa, float side, bool left);
Ctrl_PinballBumper& MakePinballBumper(engine::Transform& mesa);
Ctrl_PinballBumper& MakePinballCannon(engine::Transform& mesa);
const engine::PrefabRef& PinballGoalBurst();

}  // namespace duo
