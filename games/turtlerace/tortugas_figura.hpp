#pragma once
// A turtle figure in its lane, facing the finish (+x): its shapes in lane pixels, its animator ("Parada",
// breathing and blinking; "Corriendo", legs in a trot and a bobbing shell) and its dust and sweat. The
// shell is in the side's colour with the side's symbol, the sweatband too.
#include "match/sides.hpp"

namespace engine {
class Transform;
}

namespace duo {

class Ctrl_Tortuga;

// `invertida`: the lane is turned upside down on the screen (the top player's, against a human), so the
// falling drops of sweat fall towards its ground.
Ctrl_Tortuga& MakeTortuga(engine::Transform& carril, Side side, bool invertida);

}  // namespace duo
