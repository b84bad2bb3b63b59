/*
 * Moves the ball under the table's pull and speed cap, and tells the match when it enters a goal
 * or leaves the table. The controller places it with Sacar, and the cannon takes it over with
 * Retener until Soltar; in between, the retenida flag keeps FixedUpdate from pulling or capping
 * it. Update raises the cap and checks the table's limits each frame, while FixedUpdate applies
 * forces and the cap each physics step.
 */
#include "games/pinball/ctrl_pinball_bola.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "frame/palette.hpp"
#include "games/pinball/ctrl_game_pinball.hpp"
#include "match/table_parts.hpp"

namespace duo {

void Ctrl_PinballBola::Awake() { body = GetComponent<engine::Rigidbody2D>(); }

bool Ctrl_PinballBola::EnJuego() const { return ctlGame && ctlGame->iniciado(); }

float Ctrl_PinballBola::Mitad() const {
    const float centro = goCentro ? goCentro->transform().position().y : 0;
    return transform().position().y >= centro ? 1.0f : -1.0f;
}

glm::vec2 Ctrl_PinballBola::Velocidad() const { return body ? body->velocity() : glm::vec2(0); }

void Ctrl_PinballBola::Sacar(glm::vec2 position) {
    body = GetComponent<engine::Rigidbody2D>();
    // A serve also ends any hold, or the new ball would get no pull.
    retenida = false;
    velMax = velMaxIni;
    if (!body) return;
    body->SetPosition(position);
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
}

void Ctrl_PinballBola::Retener(glm::vec2 position) {
    retenida = true;
    if (!body) return;
    body->SetPosition(position);
    body->SetVelocity({0, 0});
}

void Ctrl_PinballBola::Update() {
    if (!EnJuego()) return;
    // With the default values the cap climbs from 10 to 20 in 100 seconds, then stays there.
    velMax = std::min(velMax + velMaxDelta * engine::Time::deltaTime(), velMaxTope);
    const glm::vec2 at(transform().position());
    // By default the ball is out once its centre passes 5.7 across or 9.9 along the table.
    if (std::abs(at.x) > limites.x + kMargenFuera || std::abs(at.y) > limites.y + kMargenFuera) ctlGame->BolaFuera();
}

void Ctrl_PinballBola::FixedUpdate() {
    if (!body || !EnJuego() || retenida) return;
    body->AddForce({0, Mitad() * fuerzaAtraccion * engine::Time::deltaTime()});
    const glm::vec2 velocity = body->velocity();
    const float speed = glm::length(velocity);
    // Scaling both components keeps the direction: (12, 16) has speed 20, so under a cap of 10 it
    // becomes (6, 8).
    if (speed > velMax) body->SetVelocity(velocity * (velMax / speed));
}

void Ctrl_PinballBola::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!EnJuego()) return;
    const engine::GameObject& area = other.gameObject();
    const bool porteria1 = area.CompareTag("pinball_porteria_1");
    if (!porteria1 && !area.CompareTag("pinball_porteria_2")) return;
    // The scorer's colour: a ball in goal 1 (the top player's) scores for the bottom player.
    EfectoGol(porteria1 ? palette::kBottom : palette::kTop);
    ctlGame->AddPunto(porteria1 ? 2 : 1);
    // Switched off last, after the burst has used its position and the point has been counted.
    gameObject().SetActive(false);
}

void Ctrl_PinballBola::EfectoGol(const engine::Color& color) {
    // The burst hangs from the ball's parent, so switching the ball off does not hide it.
    engine::GameObject* effect = SpawnEffect(pfPartGol, transform().position(), transform().parent(), kVidaPartGol);
    if (auto* particles = effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr) particles->startColor = color;
}

}  // namespace duo
