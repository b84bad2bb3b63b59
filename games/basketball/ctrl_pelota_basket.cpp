/*
 * Takes a ball from hanging still to its removal. Awake freezes the body, RealizarTiro frees and
 * launches it, FixedUpdate follows the flight, and contacts bring the bounce sound and the floor
 * miss. The flags lanzada_, congelada_ and quitada_ decide which of these steps may still act, and
 * posAnterior_ carries the position from one physics step to the next.
 */
#include "games/basketball/ctrl_pelota_basket.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/collision_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "games/basketball/basket_layout.hpp"
#include "games/basketball/basket_tiro.hpp"
#include "games/basketball/ctrl_campo_basket.hpp"
#include "games/basketball/ctrl_game_basket.hpp"
#include "games/basketball/ctrl_sensor_canasta.hpp"

namespace duo {

void Ctrl_PelotaBasket::Awake() {
    if (body) body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    OcultarTiro();
}

glm::vec2 Ctrl_PelotaBasket::posicion() const { return body ? body->position() : glm::vec2(transform().position()); }

void Ctrl_PelotaBasket::MostrarTiro(glm::vec2 v2Velocidad) {
    engine::LineRenderer* line = lineR.get();
    if (!line || lanzada_) return;
    const glm::vec3 inicio = imgPelota ? imgPelota->transform().position() : transform().position();
    const float gravedad = body ? body->gravityScale() : 1;
    line->positions.resize(kPuntosLinea);
    // The points lie one physics step apart, so 50 of them show the first 49 steps of flight.
    for (int i = 0; i < kPuntosLinea; ++i)
        line->positions[static_cast<std::size_t>(i)] = basket::PlotTrajectoryAtTime(
            inicio, {v2Velocidad, 0}, basket::kPasoFisica * static_cast<float>(i), gravedad);
    line->gameObject().SetActive(true);
}

void Ctrl_PelotaBasket::OcultarTiro() {
    if (lineR) lineR->gameObject().SetActive(false);
}

void Ctrl_PelotaBasket::RealizarTiro(glm::vec2 v2Velocidad) {
    // A ball is thrown once; later calls, or calls after Congelar, change nothing.
    if (lanzada_ || congelada_) return;
    lanzada_ = true;
    if (goAura) goAura->SetActive(false);
    OcultarTiro();
    if (body) {
        // The constraints go first, so the velocity is given to a body that is free to move.
        body->SetConstraints(engine::RigidbodyConstraints2D::None);
        body->SetVelocity(v2Velocidad);
    }
    // The first step's hoop check starts from here; without this line it would start from the
    // world origin and could see a crossing that never happened.
    posAnterior_ = posicion();
    if (campo) campo->PelotaLanzada();
}

void Ctrl_PelotaBasket::Congelar() {
    congelada_ = true;
    OcultarTiro();
    if (body) body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
}

void Ctrl_PelotaBasket::FixedUpdate() {
    if (!lanzada_ || congelada_ || quitada_ || !campo) return;
    const glm::vec2 ahora = posicion();
    // The hoop is asked before the bounds below, so a basket made in the step that takes the ball
    // out still counts.
    if (!encestado && campo->sensor) campo->sensor->Comprobar(*this, posAnterior_, ahora);
    posAnterior_ = ahora;

    // In the court's own space the field runs from y = 0 down to -kMitadAlto, however the court is
    // turned in the world.
    const glm::vec2 local(campo->transform().InverseTransformPoint({ahora, 0}));
    const float r = basket::kRadioPelota;
    if (local.y > r || std::abs(local.x) > basket::kMitadAncho + r || local.y < -basket::kMitadAlto - r) {
        Quitar(true);
        return;
    }
    const float velocidad = body ? glm::length(body->velocity()) : 0;
    // One faster step sets the count back to zero, so a ball that slows for a moment at the top of
    // its flight is not removed.
    tQuieta_ = velocidad < velReposo ? tQuieta_ + engine::Time::fixedDeltaTime() : 0;
    if (tQuieta_ >= tReposoMax) Quitar(false);
}

void Ctrl_PelotaBasket::Quitar(bool fallo) {
    // The flag keeps FixedUpdate from judging the ball again, and a later floor contact from
    // asking for a second removal.
    quitada_ = true;
    if (fallo && campo) campo->PelotaFuera(*this);
    engine::Destroy(gameObject());
}

void Ctrl_PelotaBasket::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!campo || !campo->game) return;
    float golpe = 0;
    // The hardest contact sets the sound. A relative velocity of (3, -4) against a normal of (0,
    // 1) gives 4, while pure sliding gives 0.
    for (const engine::ContactPoint2D& contact : collision.contacts)
        golpe = std::max(golpe, std::abs(glm::dot(collision.relativeVelocity, contact.normal)));
    campo->game->SonidoRebote(golpe);
    if (!collision.gameObject().CompareTag("suelo_basket") || suelo_) return;
    suelo_ = true;
    if (!encestado && lanzada_) campo->Fallar();
    if (!quitada_) engine::Destroy(gameObject(), tVidaSuelo);
}

}  // namespace duo
