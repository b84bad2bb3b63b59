/*
 * Plays the countdown's ticks, then starts play and hides the countdown shortly after.
 */
#include "match/ctrl_cuenta_atras.hpp"

#include "audio/audio_manager.hpp"
#include "engine/core/game_object.hpp"

namespace duo {

void Ctrl_CuentaAtras::SonidoTick() {
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(audioTick, 1, true);
}

void Ctrl_CuentaAtras::CuentaAtrasTerminada() {
    if (callbackIniciar) callbackIniciar();
    StartCoroutine(EsperarYOcultar());
}

engine::Co Ctrl_CuentaAtras::EsperarYOcultar() {
    // Real time, so the hiding does not depend on the time scale.
    co_await engine::WaitForSecondsRealtime(0.5f);
    gameObject().SetActive(false);
}

}  // namespace duo
