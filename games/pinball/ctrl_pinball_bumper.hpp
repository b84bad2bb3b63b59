#pragma once
// Ctrl_PinballBumper: the obstacle on the centre line, a kinematic 2D body that slides from side to
// side: the bumper (a solid disc that kicks the ball off) or, with esCanon, the rotating cannon that
// catches the ball and fires it off the way its barrel points. Only the one the controller shows at a
// serve is on the table (odd totals of points: the cannon; even ones: the bumper).
//
// Units: everything is in world units. posXMax is the half-width of the slide, measured from the point
// the obstacle started from (its home on the centre line); velDesplazamiento is its sliding speed.
//
// - Created and at every serve (Activar) it sets off towards +x or -x at random; on creation the
//   cannon's sense of turning is drawn too. It turns back at either end of its slide, and moves and
//   turns only while the match runs.
// - The bumper: a ball that hits it plays the animator's "toque" (the picture's pop) and the bumper
//   sound; the bounce comes from the surfaces.
// - The cannon has no solid shape, only its mouth, a trigger. A ball that enters it while the cannon is
//   empty and loaded is held at the cannon's centre (the animator gets "disparar", the picture of the
//   shot coming) and fired EsperarYDisparar's drawn time later, tRetencionMin to tRetencionMax seconds
//   of play: the ball starts at rest and gets fuerzaDisparo along the barrel as a force for one step
//   (DispararBola). The shot comes from this timed sequence, never from the picture, so no clip that
//   restarts can lose it; after a shot the cannon takes no ball for tRecarga, so the ball leaves it.
//   The shot follows the barrel rather than a fresh random angle: the barrel turns slowly and the hold
//   is drawn, so the shot is as hard to foresee at the catch, but a player sees it coming.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Animator;
class Rigidbody2D;
}  // namespace engine

namespace duo {

class Ctrl_GamePinball;
class Ctrl_PinballBola;

class Ctrl_PinballBumper : public engine::Component {
public:
    float posXMax = 3;
    float velDesplazamiento = 1.6f;
    bool dirPositivo = true;
    engine::Ref<Ctrl_GamePinball> ctrlGame;
    bool esCanon = false;
    bool bolaAtrapada = false;
    engine::Ref<Ctrl_PinballBola> bola;
    float velRotacion = 80;  // degrees per second: slow enough to read where the barrel points
    float tRetencionMin = 0.7f;
    float tRetencionMax = 1.5f;
    float tRecarga = 0.5f;
    float fuerzaDisparo = 5000;
    engine::Ref<engine::Animator> anim;

    void Activar();
    void DispararBola();
    // Where a shot leaves towards now (a unit vector in the table's plane).
    glm::vec2 DireccionCanon() const;
    engine::Rigidbody2D* Body() const { return body.get(); }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    bool EnJuego() const;
    void Mover();
    engine::Co EsperarYDisparar();

    engine::Ref<engine::Rigidbody2D> body;
    float casaX = 0;
    float tCargado = 0;  // scaled time from which the cannon takes a ball again
};

}  // namespace duo
