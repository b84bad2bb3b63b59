#include "games/airhockey/ctrl_hockey_player.hpp"

#include <algorithm>

#include "frame/game_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "games/airhockey/ctrl_game_hockey.hpp"

namespace duo {

using engine::TouchPhase;

void Ctrl_HockeyPlayer::Awake() {
    body = GetComponent<engine::Rigidbody2D>();
    posIni = posObj = Posicion();
}

void Ctrl_HockeyPlayer::Start() {
    camera = engine::Camera::main();
    if (numJugador == 1 && GameManager::Instance && GameManager::Instance->modoJuegoAct == ModoJuego::Solo) {
        controladoCPU = true;
        IACalculasPosObj();
        StartCoroutine(EsperarIACalculasPos());
    }
}

glm::vec3 Ctrl_HockeyPlayer::Posicion() const {
    const float z = transform().position().z;
    return body ? glm::vec3(body->position(), z) : transform().position();
}

bool Ctrl_HockeyPlayer::EnJuego() const { return ctrlGame && ctrlGame->iniciado; }

void Ctrl_HockeyPlayer::Reiniciar() {
    if (!body) return;
    body->SetPosition(glm::vec2(posIni));
    body->SetVelocity({0, 0});
    posObj = posIni;
}

void Ctrl_HockeyPlayer::Update() {
    mover = false;
    if (controladoCPU) {
        mover = true;
    } else if (camera) {
        // Every touch is looked at, so that each finger's start and end are registered; the first one
        // accepted steers.
        for (const engine::Touch& touch : engine::Input::touches()) {
            if (!TouchDentroArea(touch) || mover) continue;
            posObj = camera->ScreenToWorldPoint({touch.position, kProfundidadToque});
            mover = true;
        }
    }
    if (!EnJuego() && body) body->SetVelocity({0, 0});
}

bool Ctrl_HockeyPlayer::TouchDentroArea(const engine::Touch& touch) {
    const float centro = camera && imgCentro ? camera->WorldToScreenPoint(imgCentro->transform().position()).y : 0;
    const float y = touch.position.y;
    const bool enArea = numJugador == 1 ? y > centro + kMargenCentro : y < centro - kMargenCentro;
    const auto id = std::find(lIdsTouchesValidos.begin(), lIdsTouchesValidos.end(), touch.fingerId);
    const bool valido = id != lIdsTouchesValidos.end();
    switch (touch.phase) {
        case TouchPhase::Began:
            if (enArea && !valido) lIdsTouchesValidos.push_back(touch.fingerId);
            return enArea;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (valido) lIdsTouchesValidos.erase(id);
            return enArea;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            return valido;
    }
    return false;
}

void Ctrl_HockeyPlayer::FixedUpdate() {
    if (mover && EnJuego())
        MoverHaciaPos(posObj);
    else if (body)
        body->SetVelocity({0, 0});
}

void Ctrl_HockeyPlayer::MoverHaciaPos(const glm::vec3& position) {
    if (!body) return;
    const glm::vec3 delta = position - Posicion();
    const bool frenando = controladoCPU && cpuDefendiendo && glm::length(delta) < kDistFrenoGuardia;
    const float velocidad = frenando ? kVelGuardia : kVelMover;
    const glm::vec2 plano(delta);
    const float distancia = glm::length(plano);
    if (distancia <= velocidad * engine::Time::deltaTime()) {
        body->SetPosition(glm::vec2(position));
        body->SetVelocity({0, 0});
    } else {
        body->SetVelocity(plano / distancia * velocidad);
    }
}

void Ctrl_HockeyPlayer::IACalculasPosObj() {
    if (!EnJuego() || !goPuck || !imgCentro || !goPorteriaPropia) return;
    const glm::vec3 disco = goPuck->transform().position();
    const float centro = imgCentro->transform().position().y;
    const bool enOtraMitad = numJugador == 1 ? disco.y < centro : disco.y > centro;
    if (enOtraMitad) {
        cpuDefendiendo = true;
        cpuDisparando = false;
        const glm::vec3 porteria = goPorteriaPropia->transform().position();
        const glm::vec3 haciaDisco = disco - porteria;
        const float largo = glm::length(haciaDisco);
        posObj = largo > 0 ? porteria + kDistGuardia * (haciaDisco / largo) : porteria;
        return;
    }
    if (cpuDisparando)
        posObj = disco;
    else if (glm::length(Posicion() - posObj) < kDistDisparo)
        cpuDisparando = true;
    else
        posObj = disco;
    cpuDefendiendo = false;
}

engine::Co Ctrl_HockeyPlayer::EsperarIACalculasPos() {
    for (;;) {
        if (cpuDefendiendo)
            co_await engine::EndOfFrame();
        else
            co_await engine::WaitForSecondsRealtime(kTDecision);
        IACalculasPosObj();
    }
}

}  // namespace duo
