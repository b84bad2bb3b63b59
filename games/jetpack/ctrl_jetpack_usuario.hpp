#pragma once
// Ctrl_JetpackUsuario: a character (tagged "Player", with a dynamic body) and the player it belongs to,
// iJugador 1 (the bottom lane) or 2 (the top lane). The lane objects it touches score through it. In Solo
// it also flies player 2's character for the computer.
//
// The computer: every fActualizarCpu (0.4) seconds of play (TurnosCpu: a pause holds it, the match's end
// ends it) it takes the best-scoring of its zones (lDetectoresCPU, in the order of preference on equal
// scores; none at -100 or below counts), aims at that zone's height (alturaObjCPU, in lane units) and
// thrusts while the target lies above where it will be in a quarter of a second
// (y - anticipacionCpu x its world speed: its lane's y runs against world y), or lets go. The decision
// holds until the next one.
//
// Hits and coins flash the character ("golpe" shakes it red, "moneda" makes it glow) and pop the points
// won or lost ("+1", "-5") over it on the HUD (goMarca, placed at the character's screen point).
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class Rigidbody2D;
class Text;
}  // namespace engine

namespace duo {

class Ctrl_DetectorIAJetpack;
class Ctrl_GameJetpack;

class Ctrl_JetpackUsuario : public engine::Component {
public:
    static constexpr std::string_view kTag = "Player";

    int iJugador = 1;
    engine::Ref<Ctrl_GameJetpack> game;
    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<engine::Animator> animDibujo;  // triggers "golpe" and "moneda"
    engine::Ref<engine::GameObject> goMarca;
    engine::Ref<engine::Text> txtMarca;
    bool cpu = false;
    float fActualizarCpu = 0.4f;
    float anticipacionCpu = 25;
    float ultimaActCpu = 0;
    float alturaObjCPU = 0;
    std::vector<engine::Ref<Ctrl_DetectorIAJetpack>> lDetectoresCPU;

    // The character a lane object touches, or null when `other` is none.
    static Ctrl_JetpackUsuario* Tocado(engine::Collider2D& other);

    void AddPunto();
    void QuitarPuntos();
    // The computer will fly this character (`enSolo`), or nobody will: its zones then go.
    void PrepararCpu(bool enSolo);
    // Starts the computer's decisions.
    void ActivarCpu();
    void ActualizarCpu();

private:
    void MostrarMarca(const char* texto, const engine::Color& color);

    bool decidiendo_ = false;
};

}  // namespace duo
