#pragma once
// The puck and the mallets as the scene makes them: physics body, shape, layer and look, plus the goal
// burst the puck spawns.
//
// Choices, and why:
// - The puck weighs 0.5 and loses a little speed to the air (drag 0.2: about a fifth a second), so a
//   shot glides the length of the table and still comes to rest in the end. Its speed cap is 12 (the
//   code's default is 10): a full hit crosses the table in about 1.5 s. Against a scripted player with a
//   third of a second's reaction and a slow finger, the computer won about as many goals as it lost at
//   12 and clearly more at 10; quicker players beat it either way.
// - Mallets weigh 5, ten times the puck: a resting mallet is a wall to the puck, a moving one drives it.
//   They never turn, and their positions are interpolated between physics steps, as the puck's, so
//   they glide on screen rather than step.
// - The goal burst is coloured by the puck once made, so it bursts on its first frame (not on creation)
//   and blends from that colour to white.
#include "engine/core/color.hpp"
#include "engine/core/prefab.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace duo {

class Ctrl_HockeyPlayer;
class Ctrl_HockeyPuck;

Ctrl_HockeyPuck& MakeHockeyPuck(engine::Transform& mesa, const engine::GameObject& saque);
// numJugador 1: the top mallet, in blue; 2: the bottom one, in red-orange.
Ctrl_HockeyPlayer& MakeHockeyMallet(engine::Transform& mesa, int numJugador);
const engine::PrefabRef& HockeyGoalBurst();

}  // namespace duo
