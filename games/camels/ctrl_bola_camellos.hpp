#pragma once
// Ctrl_BolaCamellos: a ball, a light dynamic body on a table seen from above. It drops into the first hole
// whose trigger it meets (EntrarAgujero): its circle goes off, it stands still at the hole's centre and
// plays its "meter" clip, a kTiempoHundir sink whose closing event calls Metido, which scores the hole's
// points for the ball's camel; 1 s later the ball is destroyed. A drain ("pinchos") takes it at once.
//
// Choices:
// - A ball lives tVidaMax seconds at most and tReposoMax seconds at rest (slower than velReposo), then goes
//   in a puff: a ball that stops short of every hole, or rattles between bumpers, would otherwise stay
//   for good, blocking holes and weighing on the physics, with up to 3 more every 5 s from each player. A
//   sinking ball is no longer timed. The clocks run on scaled time, so a pause stops them.
// - Once the match is over a ball that sinks scores nothing: the race has been decided.
// - The sink draws the ball from where it met the hole into the middle, shrinking and darkening, so it
//   does not jump to the centre.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Animator;
class CircleCollider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace duo {

class Ctrl_AgujeroCamellos;
class Ctrl_Camello;
class Ctrl_GameCamellos;

class Ctrl_BolaCamellos : public engine::Component {
public:
    static constexpr const char* kTagDesague = "pinchos";
    static constexpr float kTiempoHundir = 0.4f;
    static constexpr float kVidaEfecto = 1;

    engine::Ref<Ctrl_Camello> camello;
    engine::Ref<Ctrl_GameCamellos> game;
    engine::Ref<Ctrl_AgujeroCamellos> agujero;  // the hole it fell into
    engine::Ref<engine::Animator> animator;     // trigger "meter"
    engine::Ref<engine::GameObject> goDibujo;   // the drawn ball, drawn into the hole as it sinks
    engine::PrefabRef pfRetirada;               // the puff of a ball taken off the table
    float tVidaMax = 8;
    float tReposoMax = 2;
    float velReposo = 0.15f;
    float tDestruir = 1;  // from Metido

    void EntrarAgujero(Ctrl_AgujeroCamellos& hole);
    void Metido();
    // The sink's progress, 0 to 1, from the "meter" clip.
    void Hundir(float progreso);

    bool hundiendo() const { return hundiendo_; }
    float vida() const { return vida_; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Retirar();

    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<engine::CircleCollider2D> circulo;
    bool hundiendo_ = false;
    bool metida_ = false;
    bool retirada_ = false;
    glm::vec3 desdeCentro_{0, 0, 0};  // where it met the hole, from the hole's centre
    float vida_ = 0;
    float reposo_ = 0;
};

}  // namespace duo
