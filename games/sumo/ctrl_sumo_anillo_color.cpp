/*
 * Keeps the ring cycling without an update loop: each clip's end event triggers the next step, and
 * the cycle stops when Abierto finds the match not started.
 */
#include "games/sumo/ctrl_sumo_anillo_color.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "games/sumo/ctrl_game_sumo.hpp"

namespace duo {

void Ctrl_SumoAnilloCOlor::Awake() { animator = GetComponent<engine::Animator>(); }

void Ctrl_SumoAnilloCOlor::Cerrar() {
    tiempoParaCambiar = engine::Random::Range(kMinCierre, kMaxCierre);
    if (!animator) return;
    // A draw of 2 s plays the 1 s clip at speed 0.5.
    animator->SetFloat("velCerrar", 1 / tiempoParaCambiar);
    animator->SetTrigger("cerrar");
}

void Ctrl_SumoAnilloCOlor::Cerrado() { Cambiar(); }

void Ctrl_SumoAnilloCOlor::Cambiar() {
    if (ctrlGame) ctrlGame->CambiarColor();
    if (animator) animator->SetTrigger("cambiar");
}

void Ctrl_SumoAnilloCOlor::Abierto() {
    if (ctrlGame && ctrlGame->iniciado()) Cerrar();
}

}  // namespace duo
