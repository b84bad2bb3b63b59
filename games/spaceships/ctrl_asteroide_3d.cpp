/*
 * Turns the rock drawing each frame, ends the asteroid once it passes the limits in x or y, and
 * hands a touch on a ship to that ship's CollisionAsteroide, which settles what the touch costs.
 */
#include "games/spaceships/ctrl_asteroide_3d.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "games/spaceships/ctrl_nave.hpp"
#include "games/spaceships/spaceships_layout.hpp"

namespace duo {

void Ctrl_Asteroide3D::Start() {
    velRot = engine::Random::Range(120.0f, 180.0f);
    if (engine::Random::Range(0, 100) > 50) velRot = -velRot;
}

void Ctrl_Asteroide3D::Update() {
    // fmod keeps the sign, so giro stays between -360 and 360 whichever way the rock spins: 350 +
    // 15 becomes 5, and -350 - 15 becomes -5.
    giro = std::fmod(giro + velRot * engine::Time::deltaTime(), 360.0f);
    if (engine::GameObject* roca = goRoca.get()) roca->transform().SetLocalEulerAngles({0, 0, giro});
    const glm::vec3 at = transform().position();
    if (std::abs(at.x) > naves::kLimite.x || std::abs(at.y) > naves::kLimite.y) engine::Destroy(gameObject());
}

void Ctrl_Asteroide3D::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(kTagNave)) return;
    if (Ctrl_Nave* nave = other.gameObject().GetComponentInParent<Ctrl_Nave>()) nave->CollisionAsteroide(*this);
}

}  // namespace duo
