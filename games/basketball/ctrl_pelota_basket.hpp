#pragma once
// Ctrl_PelotaBasket: one ball, a dynamic 2D body. It hangs still where it appeared, its aura showing,
// until it is thrown; the preview line shows the flight of the shot being aimed. Thrown, it flies under
// its court's gravity and tells its court when it drops through the hoop, reaches the floor or leaves.
//
// - Basket: after every physics step the ball asks its court's hoop whether its centre crossed the mouth
//   line downwards during the step (Ctrl_SensorCanasta), so no speed can carry it past unseen, and a ball
//   rising up through the hoop never scores. A ball scores at most once.
// - Floor: the first touch of the floor (tag "suelo_basket") of a ball that has not scored is a miss;
//   tVidaSuelo seconds later the ball is removed.
// - A thrown ball that stays almost still (under velReposo) for tReposoMax seconds, caught on the rim
//   or the board, is removed with no miss; one whose centre leaves the court by a ball's radius (past the
//   centre line, off the sides) is removed as a miss.
// - Every collision asks the match for the bounce sound, with its speed along the normal.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
class LineRenderer;
class Rigidbody2D;
}  // namespace engine

namespace duo {

class Ctrl_CampoBasket;

class Ctrl_PelotaBasket : public engine::Component {
public:
    static constexpr int kPuntosLinea = 50;

    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<engine::LineRenderer> lineR;
    engine::Ref<engine::GameObject> imgPelota;
    engine::Ref<engine::GameObject> goAura;
    engine::Ref<Ctrl_CampoBasket> campo;
    bool encestado = false;
    bool subioPorElAro = false;  // it went up through the hoop: it can no longer score

    float tVidaSuelo = 2;
    float tReposoMax = 3;
    float velReposo = 0.05f;

    // The preview of a throw at `v2Velocidad` (units a second).
    void MostrarTiro(glm::vec2 v2Velocidad);
    void OcultarTiro();
    void RealizarTiro(glm::vec2 v2Velocidad);
    // Stands still where it is, for good (the match is over).
    void Congelar();

    bool lanzada() const { return lanzada_; }
    bool tocoSuelo() const { return suelo_; }
    glm::vec2 posicion() const;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void Quitar(bool fallo);

    bool lanzada_ = false;
    bool congelada_ = false;
    bool quitada_ = false;
    bool suelo_ = false;  // it has touched the floor
    glm::vec2 posAnterior_{0, 0};
    float tQuieta_ = 0;
};

}  // namespace duo
