/*
 * Takes a ball from free rolling to one of three ends: sunk, drained or taken off the table.
 * Update runs the clocks while it rolls, OnTriggerEnter2D tells hole from drain, and a sink then
 * goes through EntrarAgujero, Hundir and Metido. The flags hundiendo_, metida_ and retirada_ are
 * never cleared, so Update and the trigger ignore a ball that already has its end.
 */
#include "games/camels/ctrl_bola_camellos.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "games/camels/ctrl_agujero_camellos.hpp"
#include "games/camels/ctrl_camello.hpp"
#include "games/camels/ctrl_game_camellos.hpp"

namespace duo {

namespace {
constexpr float kEscalaHundida = 0.3f;  // of the drawn ball at the bottom of the hole
}  // namespace

void Ctrl_BolaCamellos::Awake() {
    body = GetComponent<engine::Rigidbody2D>();
    circulo = GetComponent<engine::CircleCollider2D>();
}

void Ctrl_BolaCamellos::Update() {
    if (hundiendo_ || retirada_) return;
    const float dt = engine::Time::deltaTime();
    vida_ += dt;
    const bool quieta = !body || glm::length(body->velocity()) < velReposo;
    // The rest must be unbroken: after 1.9 s still, one faster frame starts the count again from
    // 0. A ball without a body counts as still.
    reposo_ = quieta ? reposo_ + dt : 0;
    if (vida_ >= tVidaMax || reposo_ >= tReposoMax) Retirar();
}

void Ctrl_BolaCamellos::OnTriggerEnter2D(engine::Collider2D& other) {
    if (hundiendo_ || retirada_) return;
    engine::GameObject& area = other.gameObject();
    if (area.CompareTag(Ctrl_AgujeroCamellos::kTag)) {
        if (auto* hole = area.GetComponent<Ctrl_AgujeroCamellos>()) EntrarAgujero(*hole);
    } else if (area.CompareTag(kTagDesague)) {
        retirada_ = true;
        gameObject().SetActive(false);
        engine::Destroy(gameObject());
    }
}

void Ctrl_BolaCamellos::EntrarAgujero(Ctrl_AgujeroCamellos& hole) {
    if (hundiendo_) return;
    hundiendo_ = true;
    agujero = hole;
    const glm::vec3 centro = hole.transform().position();
    // Read before the body moves to the centre, as this offset keeps the drawing where the ball
    // met the hole.
    desdeCentro_ = transform().position() - centro;
    if (circulo) circulo->SetEnabled(false);
    if (body) {
        body->SetPosition(glm::vec2(centro));
        body->SetVelocity({0, 0});
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    }
    Hundir(0);
    if (animator) animator->SetTrigger("meter");
}

void Ctrl_BolaCamellos::Hundir(float progreso) {
    engine::GameObject* dibujo = goDibujo.get();
    if (!dibujo) return;
    dibujo->transform().SetLocalPosition(desdeCentro_ * (1 - progreso));
    // Halfway (0.5) the offset is halved and the scale is 1 - 0.7 * 0.5 = 0.65; at 1 the drawing
    // is centred at 0.3.
    const float escala = 1 - (1 - kEscalaHundida) * progreso;
    dibujo->transform().SetLocalScale({escala, escala, 1});
}

void Ctrl_BolaCamellos::Metido() {
    // A repeated closing event cannot score twice, and a ball that never entered a hole cannot
    // score.
    if (metida_ || !hundiendo_) return;
    metida_ = true;
    if (goDibujo) goDibujo->SetActive(false);
    Ctrl_AgujeroCamellos* hole = agujero.get();
    if (hole && game && !game->terminado()) {
        if (Ctrl_Camello* camel = camello.get()) {
            camel->AddPuntos(hole->puntos);
            game->MostrarGanancia(camel->iPlayer, hole->transform().position(), hole->puntos);
        }
        hole->Celebrar();
    }
    engine::Destroy(gameObject(), tDestruir);
}

void Ctrl_BolaCamellos::Retirar() {
    retirada_ = true;
    if (pfRetirada) {
        // The puff is an object of its own with its own lifetime, so it plays on after the ball is
        // switched off.
        engine::GameObject& puff = engine::Instantiate(pfRetirada, transform().position(), glm::quat(1, 0, 0, 0));
        engine::Destroy(puff, kVidaEfecto);
    }
    gameObject().SetActive(false);
    engine::Destroy(gameObject());
}

}  // namespace duo
