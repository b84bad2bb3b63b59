#pragma once
// Ctrl_NavesIADetector: the computer's eyes, a circular trigger around its ship on a child object of its
// own. In every physics step in which an asteroid touches the circle (as it enters, and every step while
// inside) the ship's ultimoMomentoAsteroideCerca becomes the current time. Only asteroids count: the ship's
// own shape and anything else inside are ignored.
//
// CambiarCollider, after every asteroid the computer's ship meets, draws the next radius:
//   r in [0, 10): 0, the computer sees nothing and takes the next asteroids unshielded;
//   r in [10, 40): 6, its shield rises early and burns more;
//   r in [40, 75): 2.26, its normal reaction;
//   r in [75, 100]: 1.5, its shield rises late.
// A radius of 0 turns the circle off (a circle of no size is no shape); the radius before the first
// contact is the scene's.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class CircleCollider2D;
}

namespace duo {

class Ctrl_Nave;

class Ctrl_NavesIADetector : public engine::Component {
public:
    engine::Ref<Ctrl_Nave> naveIA;
    engine::Ref<engine::CircleCollider2D> circleCollider;

    void CambiarCollider();
    // The detector's reach now: 0 while it sees nothing.
    float radio() const;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

protected:
    void Awake() override;

private:
    void Detectar(engine::Collider2D& other);
};

}  // namespace duo
