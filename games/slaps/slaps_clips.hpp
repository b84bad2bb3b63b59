#pragma once
// The animations of Slaps, built by code. Every clip runs on scaled time, so a pause freezes it where it is.
//
// A hand's animator (on Mano::raiz): "Reposo" (default, the hand breathes on its spot) and, by trigger,
// "Atacar" ("atacar"), "AtacarIA" ("atacar_ia"), "Apartar" ("apartar") and "Aplastar" ("aplastar"), each
// back to "Reposo" at its end. Every clip keys every track, so entering one puts back whatever another
// left. In the hand's own frame (+y towards the other hand):
//   Atacar    a short wind-up, then the palm lands on the other hand's resting place exactly at
//             `impacto` seconds (the judging moment) and stays pressed there for kPresion, then lifts
//             and returns; AtacarIA the same with the computer's later `impacto`.
//   Apartar   the hand jerks back at once (half the way in the first frame, all of it by 0.05 s), stays
//             back for the whole `fuera` (while the dodge counts) and is home again by fuera + 0.16 s,
//             before any slap started after the dodge can land (that takes another `fuera` at least).
//   Aplastar  the struck hand squashes flat and flashes.
//
// A turn label's animator: "Defensa" (default) and "Ataque", by the triggers "quitar" and "turno"; each
// shows its word with a pop. A flinch board's animator: "Oculto" (default) and "Visible", by "ocultar"
// and "mostrar", fading the board's group. The turn glow's animator: "Turno1" and "Turno2", entered when
// the int "turno" becomes 1 or 2, light the attacker's half of the table.
#include <vector>

#include "engine/core/game_object.hpp"
#include "games/slaps/slaps_hands.hpp"

namespace engine {
class CanvasGroup;
class Renderer;
}  // namespace engine

namespace duo::slaps {

inline constexpr float kPresion = 0.08f;  // the palm stays on the target this long after landing

struct TiemposMano {
    float impactoHumano;  // a player's slap lands this long after it starts
    float impactoIA;      // the computer's
    float fuera;          // a dodge keeps the hand away this long
};

void AnimarMano(const Mano& mano, const TiemposMano& tiempos);
void AnimarEtiquetaTurno(engine::GameObject& etiqueta, engine::GameObject& ataque, engine::GameObject& defensa);
void AnimarTablero(engine::GameObject& tablero, engine::CanvasGroup& grupo);
// The animator on `objeto` fades the glows over the top and the bottom half ("_alpha").
void AnimarResplandorTurno(engine::GameObject& objeto, engine::Renderer& arriba, engine::Renderer& abajo);

}  // namespace duo::slaps
