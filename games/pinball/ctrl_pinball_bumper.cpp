/*
 * Slides the obstacle from side to side and, for the cannon, turns it and handles catching and
 * firing the ball. A catch in OnTriggerEnter2D sets bolaAtrapada, FixedUpdate then carries the
 * ball along with the cannon, and EsperarYDisparar ends the hold through DispararBola. Activar has
 * to run at each serve, since it clears whatever the last one left behind.
 */
#include "games/pinball/ctrl_pinball_bumper.hpp"

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/collision_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "games/pinball/ctrl_game_pinball.hpp"
#include "games/pinball/ctrl_pinball_bola.hpp"

namespace duo {

void Ctrl_PinballBumper::Awake() {
    body = GetComponent<engine::Rigidbody2D>();
    casaX = transform().position().x;
    dirPositivo = engine::Random::Range(0, 100) <= 50;
    if (engine::Random::Range(0, 100) > 50) velRotacion = -velRotacion;
}

bool Ctrl_PinballBumper::EnJuego() const { return ctrlGame && ctrlGame->iniciado(); }

void Ctrl_PinballBumper::Activar() {
    // A shot still waiting from the last serve would otherwise go on into this one.
    StopAllCoroutines();
    bolaAtrapada = false;
    if (anim && esCanon) anim->SetBool("llena", false);
    // The cannon is loaded at once, whatever recharge was still running.
    tCargado = 0;
    dirPositivo = engine::Random::Range(0, 100) <= 50;
}

void Ctrl_PinballBumper::FixedUpdate() {
    if (!body) return;
    if (!EnJuego()) {
        // A kinematic body keeps its last velocity, so it has to be stopped explicitly.
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
        return;
    }
    Mover();
    if (!esCanon) return;
    // Repeated each step because the cannon goes on sliding while it holds the ball.
    if (bolaAtrapada && bola) bola->Retener(body->position());
    body->SetAngularVelocity(velRotacion);
}

void Ctrl_PinballBumper::Mover() {
    const float x = body->position().x - casaX;
    // The direction is tested along with the limit, so an obstacle slightly past 3 turns once and
    // heads back, rather than turning again on each step spent outside.
    if (dirPositivo && x > posXMax)
        dirPositivo = false;
    else if (!dirPositivo && x < -posXMax)
        dirPositivo = true;
    body->SetVelocity({dirPositivo ? velDesplazamiento : -velDesplazamiento, 0});
}

glm::vec2 Ctrl_PinballBumper::DireccionCanon() const {
    const float a = glm::radians(body ? body->rotation() : 0.0f);
    // Rotation 0 points up the table, (0, 1); 90 degrees points to (-1, 0).
    return {-std::sin(a), std::cos(a)};
}

void Ctrl_PinballBumper::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (esCanon || !collision.gameObject().CompareTag("Player")) return;
    if (anim) anim->SetTrigger("toque");
    if (ctrlGame) ctrlGame->SonidoBumper();
}

void Ctrl_PinballBumper::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!esCanon || bolaAtrapada || !EnJuego() || !other.gameObject().CompareTag("Player")) return;
    if (engine::Time::time() < tCargado || !bola || !body) return;
    // Set before the wait starts, so a second entry into the mouth cannot queue another shot.
    bolaAtrapada = true;
    bola->Retener(body->position());
    if (anim) {
        anim->SetBool("llena", true);
        anim->SetTrigger("disparar");
    }
    StartCoroutine(EsperarYDisparar());
}

engine::Co Ctrl_PinballBumper::EsperarYDisparar() {
    co_await engine::WaitForSeconds(engine::Random::Range(tRetencionMin, tRetencionMax));
    while (!EnJuego()) co_await engine::NextFrame();
    // DispararBola is public and may have fired already during the wait.
    if (bolaAtrapada) DispararBola();
}

void Ctrl_PinballBumper::DispararBola() {
    // Cleared before the ball is let go, or the next FixedUpdate would hold it again.
    bolaAtrapada = false;
    if (anim) anim->SetBool("llena", false);
    tCargado = engine::Time::time() + tRecarga;
    if (!bola) return;
    bola->Soltar();
    if (engine::Rigidbody2D* ball = bola->Body()) {
        // Starting from rest makes the shot depend on the barrel and fuerzaDisparo alone, not on
        // how the ball came in.
        ball->SetVelocity({0, 0});
        ball->AddForce(DireccionCanon() * fuerzaDisparo);
    }
    if (ctrlGame) ctrlGame->SonidoBumper();
}

}  // namespace duo
