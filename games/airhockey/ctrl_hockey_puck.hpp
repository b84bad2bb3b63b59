#pragma once
// Ctrl_HockeyPuck: the puck, a dynamic 2D body. It keeps its speed under velMax (checked every frame),
// reports goals (trigger areas tagged "hockey_porteria_1" and "hockey_porteria_2", with a red or blue
// burst where it went in), its leaving the field area ("hockey_campo") and every collision, for the hit
// sound. The match controller places it for each serve.
//
// Its body is fetched on Awake, before any Start, so the controller's first serve can place it.
#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Rigidbody2D;
}

namespace duo {

class Ctrl_GameHockey;

class Ctrl_HockeyPuck : public engine::Component {
public:
    static constexpr float kVidaPartGol = 2;  // seconds before the goal burst is destroyed

    engine::Ref<Ctrl_GameHockey> ctrlGame;
    engine::PrefabRef pfPartGol;  // a particle effect
    float velMax = 10;

    // Places the puck at a world position, at rest.
    void Reiniciar(const glm::vec3& position);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void EfectoGol(const engine::Color& color);

    engine::Ref<engine::Rigidbody2D> body;
};

}  // namespace duo
