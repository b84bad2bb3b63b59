#pragma once
// Ctrl_PinballBarra: one flipper, a kinematic 2D body turned about its pivot by setting its angular
// velocity. It swings from its rest angle (anguloIni) to its raised angle (anguloMax) at velRotacion
// while pressed, lands exactly on either end, and one short press carries it all the way up (subiendo
// stays set until the raised angle is reached). posArriba: a top flipper (player 1); posIzquierda: the
// one on the left of the screen.
//
// - Angles are the body's rotation in degrees, brought into [0, 360) (NormalizarAngulo). The sense of
//   the swing (dir) comes from the two angles: raising turns from anguloIni towards anguloMax the short
//   way, which must not pass 0/360, so the comparisons of the swing never wrap. Angles outside [0, 360),
//   equal ones, and ranges whose short way crosses 0/360 (more than 180 degrees apart) are logged and
//   replaced by the defaults.
// - A human flipper is pressed by any finger in its quarter of the screen (TouchDentroArea: its player's
//   half, outside kMargenCentro pixels either side of the centre line where the pause button sits, and
//   the left or right of the centre marker), or by its key (tecla) on desktop. In Solo the top flippers
//   are the computer's and take neither touches nor keys.
// - The computer (CPUDebePulsar) flips when the ball comes within distMaxIA of the flipper's arm (the
//   nearest point of the segment from pivot to tip: from the pivot alone, the tip's half of the flipper
//   would be out of every reach drawn), holds the flip 0.1 s of real time (longer while still rising),
//   cannot start another before 0.2 s, and draws a new reach from [distMinIA, distMaxIAMax] for each
//   flip.
// - Flippers answer only while the match runs and the ball is in play: otherwise they are released
//   (they fall back to rest) and the computer starts no flip, so after the end nothing flaps or clicks.
// - The flipper sound plays when a press begins (SonidoBarra), from the controller.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/input/input.hpp"
#include "engine/input/key_code.hpp"

namespace engine {
class GameObject;
class Image;
class Rigidbody2D;
}  // namespace engine

namespace duo {

class Ctrl_GamePinball;

class Ctrl_PinballBarra : public engine::Component {
public:
    static constexpr float kMargenCentro = 70;  // logical pixels either side of the centre line
    static constexpr float kAnguloIniDefecto = 310;
    static constexpr float kAnguloMaxDefecto = 210;

    float anguloIni = kAnguloIniDefecto;
    float anguloMax = kAnguloMaxDefecto;
    float velRotacion = 750;  // degrees per second
    int dir = -1;             // derived from the two angles on Awake
    bool pulsado = false;
    bool subiendo = false;
    float anguloAct = 0;
    engine::Ref<Ctrl_GamePinball> ctrlGame;
    bool posArriba = false;
    bool posIzquierda = false;
    engine::Ref<engine::GameObject> objCentro;
    bool CPUcontrol = false;
    bool cpuPuedeActivar = true;
    bool CPURecienActivado = false;
    float distMaxIA = 1.4f;  // world units, from the arm
    float distMinIA = 0.8f;
    float distMaxIAMax = 1.5f;
    float largo = 1.7f;      // pivot to tip, along the arm, in world units
    float brazoLocal = 1;    // the arm lies along local +x (1) or -x (-1)
    engine::KeyCode tecla = engine::KeyCode::None;
    engine::Ref<engine::Image> imgBoton;  // the HUD pad that lights while the flipper is pressed

    // Takes the rest and raised angles and the sense of the swing from them; bad ones are logged and
    // replaced by the defaults. Awake does it with the fields' angles.
    void ConfigurarAngulos(float ini, float max);
    bool CPUDebePulsar();
    bool TouchDentroArea(const engine::Touch& touch) const;
    engine::Co EsperarYActivarCPU(float t, bool activar);
    static float NormalizarAngulo(float z);
    // The ball's distance to the arm (world units).
    float DistanciaBola() const;
    // Back at rest, released (a new serve).
    void Reiniciar();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool EnJuego() const;
    bool PulsadoPorJugador() const;
    void IluminarBoton();

    engine::Ref<engine::Rigidbody2D> body;
};

}  // namespace duo
