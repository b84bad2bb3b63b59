#pragma once
// Ctrl_PinballBola: the ball, a dynamic 2D body (tag "Player") with no gravity of its own. While the
// match runs, every physics step pulls it towards the end of the half it is in (fuerzaAtraccion x step
// time as a force: towards the bottom end below the centre marker goCentro, towards the top end
// otherwise), and keeps its speed under velMax. velMax starts at velMaxIni at every serve and grows by
// velMaxDelta a second of play, up to velMaxTope, so a long rally quickens but a ball can never reach a
// speed that leaves the table.
//
// It reports goals (trigger areas tagged "pinball_porteria_1" and "pinball_porteria_2", with a burst in
// the scorer's colour where it went in) and leaving the table (its centre beyond the rail), and it is a
// bullet, swept against every body between two steps, so no flip or bumper kick can carry it through a
// wall or a flipper. While the cannon holds it (Retener), it neither falls nor counts as in play for
// the speed cap.
//
// Choices, and why:
// - The pull and the cap are applied every physics step rather than every frame, so they do not depend
//   on the frame rate; an equal force every step is what the table's 1500 x frame time a frame amounts
//   to: with the scene's mass of 4.3, an acceleration of 7 units/s².
// - Its body is fetched on Awake, before any Start, so the controller's first serve can place it.
#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace duo {

class Ctrl_GamePinball;

class Ctrl_PinballBola : public engine::Component {
public:
    static constexpr float kVidaPartGol = 2;  // seconds before the goal burst is destroyed
    static constexpr float kMargenFuera = 0.5f;  // beyond the rail: off the table

    engine::Ref<engine::GameObject> goCentro;
    engine::Ref<Ctrl_GamePinball> ctlGame;
    float velMax = 10;
    float velMaxIni = 10;
    float velMaxDelta = 0.1f;
    float velMaxTope = 20;
    float fuerzaAtraccion = 1500;
    glm::vec2 limites{5.2f, 9.4f};  // half the table, rail included
    engine::PrefabRef pfPartGol;

    // Placed at a world point, at rest, with the serve's speed cap.
    void Sacar(glm::vec2 position);
    // Held by the cannon at a point, at rest; Soltar lets it go.
    void Retener(glm::vec2 position);
    void Soltar() { retenida = false; }
    bool Retenida() const { return retenida; }
    glm::vec2 Velocidad() const;
    // +1 in the top half (the centre line counts as the top's), -1 in the bottom half.
    float Mitad() const;

    engine::Rigidbody2D* Body() const { return body.get(); }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool EnJuego() const;
    void EfectoGol(const engine::Color& color);

    engine::Ref<engine::Rigidbody2D> body;
    bool retenida = false;
};

}  // namespace duo
