#pragma once
// Ctrl_DiscoSlingPuck: one disc, a dynamic 2D body (tag "puck"). A player takes a disc of their own half
// with a finger (the match controller finds it under the touch), pulls back and lets go: the disc is
// slung the opposite way, like a slingshot, as hard as the pull was long, up to maxDistancia pixels.
//
// Aiming: while a finger holds the disc (tirando), the band runs from the disc to the pull point and the
// arrow points the way the shot will go, a third longer at a full pull; the band turns gold at the cap.
// Every frame the disc looks for its finger among the touches: lifted (Ended), it fires; cancelled, or
// gone from the list, the aim ends without a shot. Aims end without a shot whenever the match is not
// running (a pause, the end), and a release then fires nothing; so does the aim of a disc knocked over
// the centre line, which now lies in the other player's half.
//
// A shot is one physics step of a force 3 x the pull (pixels) along the shot, as the computer's shots are.
//
// Side: puntoJugadorAct is the side the disc counts for, 1 (the bottom player) while its centre lies in
// the top half, 2 while it lies in the bottom half (the centre line counts as the bottom's). It is read
// from the disc's position, never given: the controller takes it when the board is set (TomarLado) and
// calls ActualizarLado every frame of play, so a disc that pokes into the gap and falls back has never
// changed sides.
//
// Choices, and why:
// - A pull shorter than kTironMinimo pixels fires nothing: a finger that only tapped the disc, or
//   trembled on it, does not nudge it.
// - Besides its drag, the board slows a disc by deceleracion units/s² (a sliding disc's friction), so
//   every disc comes to rest: a full shot in about 2 s. Drag alone only ever halves the speed.
// - The disc never turns (its rotation is frozen), so its arrow and band, children of the disc, stay
//   level with the board.
// - A collision plays the hit sound (through the controller, which spaces them) and bursts the disc's
//   effect, unless the two met slower than kVelGolpeMin: discs nudging in a crowd stay quiet.
#include <array>
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/input/input.hpp"

namespace engine {
class GameObject;
class LineRenderer;
class Rigidbody2D;
}  // namespace engine

namespace duo {

class Ctrl_GameSlingPuck;

class Ctrl_DiscoSlingPuck : public engine::Component {
public:
    static constexpr float kFactorFuerza = 3;    // force per pixel of pull
    static constexpr float kTironMinimo = 8;     // pixels
    static constexpr float kVelGolpeMin = 0.8f;  // units a second
    static constexpr float kEscalaFlecha = 500;  // pixels of pull that add the arrow's length once more

    engine::Ref<Ctrl_GameSlingPuck> game;
    engine::Ref<engine::GameObject> goCentro;  // the centre-line marker
    engine::Ref<engine::GameObject> goFlecha;
    engine::Ref<engine::LineRenderer> banda;
    std::array<engine::Ref<engine::GameObject>, 2> lAspectos;    // the look counting for side 1, and side 2
    std::array<engine::Ref<engine::GameObject>, 2> lParticulas;  // a burst per side
    glm::vec2 posSalida{0, 0};                                   // its start point on the board
    float maxDistancia = 350;                                    // pixels
    float deceleracion = 3;                                      // units/s²

    // A finger went down on the disc (the controller checked that it may take it).
    void OnTouchDown(const engine::Touch& touch);
    // The aim ends without a shot.
    void CancelarTiro();
    // A shot of `fuerza` (the pull, in pixels, capped at maxDistancia) along `direccion`.
    void Lanzar(glm::vec2 direccion, float fuerza);
    // Takes the side of the disc's centre and its look, with no effect (the board being set).
    void TomarLado();
    // Reads the side from the disc's centre; true when it changed (the look and the burst follow).
    bool ActualizarLado();
    // Stops the disc where it is (the match is over).
    void Detener();
    // Puts the disc back at rest at its start point (it left the board).
    void Recolocar();

    int puntoJugadorAct() const { return puntoJugadorAct_; }
    bool tirando() const { return dedo_.has_value(); }
    // The pull so far, in pixels, capped; (0, 0) while not aiming.
    glm::vec2 Tiron() const;
    glm::vec2 Posicion() const;
    glm::vec2 Velocidad() const;
    engine::Rigidbody2D* Body() const { return body.get(); }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // The side the disc's centre lies in now.
    int LadoSegunPosicion() const;
    void Soltar();
    void ActualizarMaterial();
    void MostrarPunteria();
    void OcultarPunteria();

    engine::Ref<engine::Rigidbody2D> body;
    int puntoJugadorAct_ = 2;
    std::optional<int> dedo_;  // the finger aiming the disc
    glm::vec2 vPosIni{0, 0};   // screen pixels where it went down
    glm::vec2 vPosAct{0, 0};   // screen pixels where it was last seen
};

}  // namespace duo
