/*
 * Splits a mallet's work between choosing a target and moving to it. The target posObj comes from
 * the finger in Update, or from IACalculasPosObj on the computer's turns; FixedUpdate then drives
 * the body towards it. Update also sets mover, which tells the physics step whether there is
 * anything to follow.
 */
#include "games/airhockey/ctrl_hockey_player.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "games/airhockey/ctrl_game_hockey.hpp"
#include "match/cpu_turns.hpp"

namespace duo {

void Ctrl_HockeyPlayer::Awake() {
    // The body is fetched first because Posicion reads it. The finger claim takes its side from
    // numJugador at this moment, so a later change of that number does not reach it.
    body = GetComponent<engine::Rigidbody2D>();
    posIni = posObj = Posicion();
    dedos = FingerClaim(lado());
}

void Ctrl_HockeyPlayer::Start() {
    if (lado() != Side::Top || !ctrlGame || !ctrlGame->solo()) return;
    controladoCPU = true;
    IACalculasPosObj();
    // Guarding re-aims every frame; going for the puck, once per decision time.
    StartCoroutine(TurnosCpu(
        ctrlGame,
        [this] { return cpuDefendiendo ? engine::EndOfFrame() : engine::WaitForSecondsRealtime(kTDecision); },
        [this] { IACalculasPosObj(); }));
}

glm::vec3 Ctrl_HockeyPlayer::Posicion() const {
    // The body gives the position physics works with, which the transform of an interpolated body
    // may not match between steps. Depth comes from the transform, as the body has only x and y.
    const float z = transform().position().z;
    return body ? glm::vec3(body->position(), z) : transform().position();
}

bool Ctrl_HockeyPlayer::EnJuego() const { return ctrlGame && ctrlGame->iniciado(); }

void Ctrl_HockeyPlayer::Reiniciar() {
    if (!body) return;
    body->SetPosition(glm::vec2(posIni));
    body->SetVelocity({0, 0});
    // Without this the computer would set off for its old target when play resumes, until its next
    // decision.
    posObj = posIni;
}

void Ctrl_HockeyPlayer::Update() {
    // Decided anew each frame, so a human mallet loses its drive as soon as no finger claims it,
    // while the computer's keeps it.
    mover = controladoCPU;
    if (!controladoCPU) {
        const HalfScreen mitades(imgCentro, kMargenCentro);
        if (const engine::Touch* dedo = dedos.Update(engine::Input::touches(), mitades)) {
            if (const engine::Camera* camera = engine::Camera::main())
                posObj = camera->ScreenToWorldPoint({dedo->position, kProfundidadToque});
            mover = true;
        }
    }
    // FixedUpdate stops the mallet as well; doing it here covers frames that have no physics step.
    if (!EnJuego() && body) body->SetVelocity({0, 0});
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
    // Only a guarding computer slows down: 1 unit from its guard point it moves at 3, but going
    // for the puck from there it moves at 15.
    const bool frenando = controladoCPU && cpuDefendiendo && glm::length(delta) < kDistFrenoGuardia;
    const float velocidad = frenando ? kVelGuardia : kVelMover;
    const glm::vec2 plano(delta);
    const float distancia = glm::length(plano);
    // At 15 units a second and a step of 0.02 s the reach is 0.3, so a mallet 0.25 away is put on
    // the target instead of overshooting. A distance of zero also ends here, which keeps the
    // division below from dividing by zero.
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
    // Both comparisons are strict, so a puck exactly on the centre line counts as being in the
    // mallet's own half.
    const bool enOtraMitad = numJugador == 1 ? disco.y < centro : disco.y > centro;
    if (enOtraMitad) {
        cpuDefendiendo = true;
        cpuDisparando = false;
        const glm::vec3 porteria = goPorteriaPropia->transform().position();
        const glm::vec3 haciaDisco = disco - porteria;
        const float largo = glm::length(haciaDisco);
        // For a goal at (0, 8) and a puck at (0, -2) the guard point is (0, 7.5). A puck exactly
        // on the goal's position has no direction, so the goal itself becomes the target.
        posObj = largo > 0 ? porteria + kDistGuardia * (haciaDisco / largo) : porteria;
        return;
    }
    // Coming from guard, the mallet is often already within 3.5 of its old target; that turn then
    // only sets the flag and keeps the guard point. Later turns aim at the puck until it crosses
    // to the other half, which clears the flag.
    if (cpuDisparando)
        posObj = disco;
    else if (glm::length(Posicion() - posObj) < kDistDisparo)
        cpuDisparando = true;
    else
        posObj = disco;
    // This lifts the guard's braking and makes the wait chosen in Start the longer decision time.
    cpuDefendiendo = false;
}

}  // namespace duo
