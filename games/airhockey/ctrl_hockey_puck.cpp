/*
 * Turns the puck's physics contacts into calls on the match controller and caps its speed each
 * frame. The controller in turn places it through Reiniciar and hides it after a goal.
 */
#include "games/airhockey/ctrl_hockey_puck.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "games/airhockey/ctrl_game_hockey.hpp"
#include "match/table_parts.hpp"

namespace duo {

void Ctrl_HockeyPuck::Awake() { body = GetComponent<engine::Rigidbody2D>(); }

void Ctrl_HockeyPuck::Update() {
    if (!body) return;
    const glm::vec2 velocity = body->velocity();
    const float speed = glm::length(velocity);
    // Scaling both components keeps the direction: at a cap of 12, (12, 16) with speed 20 becomes
    // (7.2, 9.6).
    if (speed > velMax) body->SetVelocity(velocity * (velMax / speed));
}

void Ctrl_HockeyPuck::Reiniciar(const glm::vec3& position) {
    // Fetched again so that the puck can be placed even if Awake has not run yet.
    body = GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    body->SetPosition(glm::vec2(position));
    body->SetVelocity({0, 0});
}

void Ctrl_HockeyPuck::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& area = other.gameObject();
    if (area.CompareTag("hockey_porteria_1")) {
        // The burst comes before Gol, which deactivates the puck, and it appears even without a
        // controller.
        EfectoGol({1, 0, 0, 1});
        if (ctrlGame) ctrlGame->Gol(1);
    } else if (area.CompareTag("hockey_porteria_2")) {
        EfectoGol({0, 0, 1, 1});
        if (ctrlGame) ctrlGame->Gol(2);
    }
}

void Ctrl_HockeyPuck::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("hockey_campo") && ctrlGame) ctrlGame->FueraCampo();
}

void Ctrl_HockeyPuck::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) {
    // Each collision is passed on; SonidoHolpe does the thinning out.
    if (ctrlGame) ctrlGame->SonidoHolpe();
}

void Ctrl_HockeyPuck::EfectoGol(const engine::Color& color) {
    // Attached to the puck's parent, since a child of the puck would vanish with it when Gol
    // deactivates it.
    engine::GameObject* effect = SpawnEffect(pfPartGol, transform().position(), transform().parent(), kVidaPartGol);
    if (auto* particles = effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr) particles->startColor = color;
}

}  // namespace duo
