#pragma once
// The moving pieces as the scene makes them: the balls of each player, the camels, the launchers, and the
// short effects (a ball's puff, the points floating up from a hole).
//
// Choices, and why:
// - A ball weighs 0.36 and the shot's force of 200 acts for one 0.02 s physics step, so it leaves at about
//   11 units a second; drag 1.2 takes about a tenth of its speed each 0.08 s, so a straight shot reaches
//   the 5-point hole (5.4 units away) at about 4.5 units a second and the drain with speed to spare, while
//   a ball that comes off a wall or a bumper soon slows enough among the near holes to settle into one.
//   Balls never turn.
// - The ball's sink ("meter", kTiempoHundir) draws it into the middle of the hole, shrinking and
//   darkening; its closing event scores.
// - The camel walks with its legs swinging in pairs and its body bobbing (the "Andar" state, while
//   "velMov" is above one half); the top player's camel is drawn mirrored top to bottom against another
//   human, so it stands on its lane as its player sees it, and upright in Solo, for the one human who
//   watches the race.
// - The launcher's arrow carries a dotted aim line; beside the launcher three ball markers (over three
//   empty sockets) and the refill bar.
#include "engine/core/prefab.hpp"

namespace engine {
class Transform;
}

namespace duo {

class Ctrl_Camello;
class Ctrl_LanzadorCamellos;

// iJugador 1: the bottom player's balls, in red-orange; 2: the top one's, in blue.
const engine::PrefabRef& PrefabBola(int iJugador);
const engine::PrefabRef& PrefabRetirada();
// The points a ball scored, floating up on the HUD; its text is set where it is made.
const engine::PrefabRef& PrefabGanancia();

// The camel in its lane of the track, at the start; `espejo` draws it mirrored top to bottom.
Ctrl_Camello& MakeCamello(engine::Transform& pista, int iJugador, float carrilY, bool espejo);
// The launcher on its field (in the field's frame), with its arrow, markers and refill bar.
Ctrl_LanzadorCamellos& MakeLanzador(engine::Transform& campo, int iJugador);

}  // namespace duo
