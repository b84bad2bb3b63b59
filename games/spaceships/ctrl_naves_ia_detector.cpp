/*
 * Notes on the computer's ship when an asteroid was last near. It does not raise the shield: the
 * ship compares that time with the clock in its own Update. The circle's radius, redrawn after a
 * contact, sets how early the notice comes.
 */
#include "games/spaceships/ctrl_naves_ia_detector.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "games/spaceships/ctrl_asteroide_3d.hpp"
#include "games/spaceships/ctrl_nave.hpp"
#include "games/spaceships/spaceships_layout.hpp"

namespace duo {

void Ctrl_NavesIADetector::Awake() { circleCollider = GetComponent<engine::CircleCollider2D>(); }

void Ctrl_NavesIADetector::CambiarCollider() {
    engine::CircleCollider2D* circle = circleCollider.get();
    if (!circle) return;
    const float r = engine::Random::Range(0.0f, 100.0f);
    // The tests run in order, so each limit closes the band the one before left open: 52 fails <
    // 10 and < 40, and takes kRadioDetector.
    const float radio = r < 10 ? 0.0f : r < 40 ? 6.0f : r < 75 ? naves::kRadioDetector : 1.5f;
    circle->SetEnabled(radio > 0);
    // A disabled circle keeps its old radius, which is why radio() checks enabled() first.
    if (radio > 0) circle->SetRadius(radio);
}

float Ctrl_NavesIADetector::radio() const {
    const engine::CircleCollider2D* circle = circleCollider.get();
    return circle && circle->enabled() ? circle->radius() : 0;
}

void Ctrl_NavesIADetector::OnTriggerEnter2D(engine::Collider2D& other) { Detectar(other); }

void Ctrl_NavesIADetector::OnTriggerStay2D(engine::Collider2D& other) { Detectar(other); }

void Ctrl_NavesIADetector::Detectar(engine::Collider2D& other) {
    if (naveIA && other.gameObject().GetComponent<Ctrl_Asteroide3D>())
        naveIA->ultimoMomentoAsteroideCerca = engine::Time::time();
}

}  // namespace duo
