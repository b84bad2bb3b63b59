#pragma once
// Ctrl_LanzadorCamellos: one player's launcher (iJugador 1 at the bottom, 2 at the top), with its arrow
// sweeping between -anguloMax and +anguloMax degrees at vRot degrees a second, and at most tirosMax balls,
// all of them back every frecuenciaRecarga seconds (Recargar; what was left is not kept). A human player
// shoots with a touch that begins in their half; the computer (controlCPU, the top launcher in Solo) fires
// its balls at random moments after each refill (TirosCPU), at whatever angle the arrow shows.
//
// Every frame, only while the match runs: the arrow turns (Rotar); a human's new touches in its half
// shoot (Lanzamiento, one ball each); the markers show the balls left and the refill bar the time to the
// next refill; the refill comes when due. So in the countdown, behind the pause window and after the end
// nothing turns, shoots, shows or refills.
//
// A shot (Lanzamiento): nothing without a ball or while the match is not running; else the shot sound,
// one ball fewer, and a ball from pfBola under goPelotas at the arrow's pivot, pushed once by a force
// (ForceMode2D::Force) of fuerzaLanzamiento along the arrow as it shows on the table.
//
// Choices, where the description went wrong:
// - The shot follows the arrow's world direction (the way it points on the screen), for both launchers;
//   the arrow's local angle alone sends the turned top launcher's balls off mirrored.
// - The arrow stops at its bounds and turns back there: a long frame cannot carry it past them.
// - A shot only fires while the match runs, so the computer's volley ends with the match and waits
//   behind the pause window (its waits are on scaled time).
// - A touch that begins on a control of the screen (the pause button) does not shoot. Keys do not shoot
//   by themselves: on the desktop Space and Return press the players' virtual fingers, which tap the
//   halves, and never the computer's.
// - The hint in the player's half (goAyuda) goes at the first shot.
#include <glm/glm.hpp>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/ref.hpp"
#include "engine/input/input.hpp"
#include "match/sides.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Ctrl_BolaCamellos;
class Ctrl_Camello;
class Ctrl_GameCamellos;

class Ctrl_LanzadorCamellos : public engine::Component {
public:
    engine::Ref<Ctrl_GameCamellos> game;
    engine::Ref<Ctrl_Camello> camello;
    int iJugador = 1;
    bool controlCPU = false;

    engine::Ref<engine::GameObject> goFlecha;  // turns about its local z; points along its local +y
    float vRot = 120;
    int dir = 1;
    float anguloMax = 60;
    float angulo = 0;  // the arrow's local z angle, degrees

    int numTiros = 0;
    int tirosMax = 3;
    float frecuenciaRecarga = 5;
    float tUltimaRecarga = 0;
    float fuerzaLanzamiento = 200;
    float minTTiroCPU = 0.15f, maxTTiroCPU = 1.2f;  // scaled seconds before each of the computer's shots

    engine::PrefabRef pfBola;
    engine::Ref<engine::GameObject> goPelotas;
    engine::Ref<engine::GameObject> imgBolaDisponible, goBola2, goBola3;
    engine::Ref<engine::GameObject> goBarraRecarga;  // scaled along x from 0 to 1 as the refill nears
    engine::Ref<engine::GameObject> goAyuda;
    engine::Ref<engine::GameObject> imgCentro;
    engine::AudioClipRef audio_lanzar;

    void Recargar();
    void Rotar();
    // Fires one ball; answers it, or null when none could go.
    Ctrl_BolaCamellos* Lanzamiento();
    bool TouchDentroArea(const engine::Touch& touch) const;

    Side lado() const { return iJugador == 2 ? Side::Top : Side::Bottom; }
    // Where the arrow points on the table, a unit vector.
    glm::vec2 direccion() const;
    void SetAngulo(float grados);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Co TirosCPU();
    void MostrarBolas();
    void MostrarRecarga();

    engine::CoroutineId tirosCPU_{};
};

}  // namespace duo
