#pragma once
// Ctrl_CuentaAtras: the countdown before play. Its animation (scene data) plays whenever its object is
// activated: SonidoTick at every tick, CuentaAtrasTerminada at the end, which starts play through
// callbackIniciar and hides the countdown 0.5 s of real time later.
#include <functional>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

namespace duo {

class Ctrl_CuentaAtras : public engine::Component {
public:
    using IniciarJuego = std::function<void()>;

    IniciarJuego callbackIniciar;
    engine::AudioClipRef audioTick;

    void SonidoTick();
    void CuentaAtrasTerminada();

private:
    engine::Co EsperarYOcultar();
};

}  // namespace duo
