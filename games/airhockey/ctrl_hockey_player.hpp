#pragma once
// Ctrl_HockeyPlayer: one mallet, a dynamic 2D body moved by setting its velocity towards a target point
// (posObj), so it hits the puck through ordinary collisions. numJugador 1 is the top half, 2 the bottom.
//
// - A human mallet follows its side's finger (FingerClaim): a finger that went down in its half more than
//   kMargenCentro pixels from the centre line steers it wherever it goes; the band on either side of the
//   line steers nothing. With no such finger it stops at the next physics step. The centre line's screen
//   height comes from the marker imgCentro through the main camera.
// - In Solo the top mallet is the computer's: it guards its goal (kDistGuardia in front of it, on the line
//   to the puck, re-aimed every frame, slowing to kVelGuardia near the guard point) while the puck is in
//   the other half, and goes for the puck in its own half, re-aiming only every kTDecision seconds of
//   real time (the first time it finds itself within kDistDisparo of its target, it keeps that target
//   for one more turn). Its turns (TurnosCpu) wait while play is stopped and end with the match.
// - Moving: kVelMover units a second towards the target; a mallet closer to it than one step lands on it
//   and stops, so it never shakes about it. While the match is not running it stands still.
// - The target is never clamped: the table's walls and the barriers keep each mallet in its own half.
//
// Choices:
// - Its body and start point are taken on Awake, before any Start, so that the match controller's first
//   serve (in its Start) finds them; the computer's decision loop comes in Start.
// - A second finger that went down in the half while the first steered takes over when the first is
//   lifted.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "match/sides.hpp"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace duo {

class Ctrl_GameHockey;

class Ctrl_HockeyPlayer : public engine::Component {
public:
    static constexpr float kMargenCentro = 75;      // logical pixels either side of the centre line
    static constexpr float kProfundidadToque = 10;  // a touch becomes a world point this far before the camera
    static constexpr float kVelMover = 15;
    static constexpr float kVelGuardia = 3;
    static constexpr float kDistFrenoGuardia = 1.5f;
    static constexpr float kDistGuardia = 0.5f;
    static constexpr float kDistDisparo = 3.5f;
    static constexpr float kTDecision = 0.4f;

    glm::vec3 posObj{0, 0, 0};
    int numJugador = 2;
    engine::Ref<engine::GameObject> imgCentro;
    engine::Ref<Ctrl_GameHockey> ctrlGame;
    bool controladoCPU = false;
    bool cpuDefendiendo = false;
    bool cpuDisparando = false;
    engine::Ref<engine::GameObject> goPuck;
    engine::Ref<engine::GameObject> goPorteriaPropia;

    // Back on the start point, at rest, aiming at it.
    void Reiniciar();
    // One physics step of movement towards `position`.
    void MoverHaciaPos(const glm::vec3& position);
    // One decision of the computer opponent.
    void IACalculasPosObj();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool EnJuego() const;
    glm::vec3 Posicion() const;
    Side lado() const { return numJugador == 1 ? Side::Top : Side::Bottom; }

    engine::Ref<engine::Rigidbody2D> body;
    glm::vec3 posIni{0, 0, 0};
    FingerClaim dedos{Side::Bottom};
    bool mover = false;
};

}  // namespace duo
