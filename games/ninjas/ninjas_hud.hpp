#pragma once
// The HUD of Ninjas.
//
// MakeNinjasHud: what one street shows, laid out in the street's own frame so that the top street's parts
// face the top player (and stay upright in Solo, as the street does): its coins (a coin sign and the
// match's score for its side, in its side's colour), its spike hits (a spike sign and a smaller count),
// and its jump button "BtnSaltarAbajo" / "BtnSaltarArriba": the whole half but the strip along the centre
// line takes a finger, as it goes down, and a big sign on the pavement shows where to tap. In Solo the
// computer's button is hidden and "CPU" stands on its pavement.
//
// MakeBarraTiempo: the time bar on the centre line. Its two halves drain towards the middle, so it reads
// the same from both ends; in extra time a gold bar over it drains over the extra time's cap.
namespace engine {
class Transform;
}

namespace duo {

class Ctrl_GameNinjas;
class Ctrl_Ninja;

void MakeNinjasHud(engine::Transform& hud, Ctrl_GameNinjas& game, Ctrl_Ninja& ninja);
void MakeBarraTiempo(engine::Transform& hud, Ctrl_GameNinjas& game);

}  // namespace duo
