#pragma once
// The HUD of Jetpack, in logical pixels:
// - on the centre line, the clock: a bar that runs down with the time left (in gold during extra time)
//   beside a stopwatch, and the seconds above and below it, each facing its player (only the bottom
//   ones in Solo);
// - in the strip by each player's edge, their points beside a coin, and "hold to fly" until they first
//   thrust (the computer's hint is not shown; its points read upright, and "CPU" marks its strip);
// - the "+1" and "-5" that pop over a character, and the extra-time banner in each lane.
namespace engine {
class Transform;
}

namespace duo {

class Ctrl_GameJetpack;
class Ctrl_JetpackUsuario;

void MakeJetpackHud(engine::Transform& hud, Ctrl_GameJetpack& game, Ctrl_JetpackUsuario& p1, Ctrl_JetpackUsuario& p2);

}  // namespace duo
