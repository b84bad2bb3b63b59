#pragma once
// A court's labels and its touch panel on the HUD: the points, the clock and the streak badge in a
// corner of the court's half facing its player, the "+1" that rises over the hoop, the hint until the
// first throw, and the drag panel over the half. In Solo the top court's panel, hint and clock are
// hidden (the computer takes no touches and the human reads the bottom clock), and what it shows stays
// upright, mirrored into the same corner.
namespace engine {
class Transform;
}

namespace duo {

class Ctrl_CampoBasket;
class Ctrl_GameBasket;

void ConstruirHudCampo(engine::Transform& hud, Ctrl_GameBasket& game, Ctrl_CampoBasket& campo);

}  // namespace duo
