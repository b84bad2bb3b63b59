#pragma once
// Ctrl_BarraMovTortugas: one side's timing bar. A marker swings from end to end of the bar (valorAct from
// -1 to +1 and back), a little faster at every end. A tap takes what the marker's place is worth, once a
// swing: 25 + 100 x (1 - |valorAct|)^2, 125 at the middle, 25 at the ends. In Solo the computer taps the
// top bar once a swing.
//
// Choices, where the rules left the race able to go wrong:
// - velMov and iDir have defaults (0.8 half-lengths a second, +1), and values that cannot move the marker
//   to both ends (a speed that is not a number above 0, a direction other than +1 or -1) are logged and
//   replaced by them when the bar first runs: a marker that never reaches an end would give its side one
//   tap for the whole race.
// - The marker stands still until the race starts (moviendo starts false), so a first-time player who
//   reads the lesson still starts at the slowest speed, not at one the lesson's minutes have raised.
// - The computer's wait is a share of the swing's time, which divides by the speed: r x 2 / velMov, r
//   drawn from [minEsperaCpu, maxEsperaCpu], so it taps within the middle 30 % of the bar at every speed,
//   about 45 % of its taps good ones. One wait starts with the race and one at every end; a wait that ends
//   while the game is paused taps on the resume.
// - A tap that counted leaves a mark where it stopped the marker, and the marker dims, until the swing
//   ends: the player sees both where the tap landed and that this swing's tap is spent.
#include "engine/core/component.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace duo {

class Ctrl_GameTortugas;

class Ctrl_BarraMovTortugas : public engine::Component {
public:
    static constexpr float kVelMovInicial = 0.8f;
    static constexpr int kDirInicial = 1;
    static constexpr float kAvanceMinimo = 25;  // at either end
    static constexpr float kAvanceExtra = 100;  // more at the exact middle

    engine::Ref<engine::Image> imgMov;    // the swinging marker
    engine::Ref<engine::Image> imgMarca;  // where this swing's tap stopped the marker
    float velMov = kVelMovInicial;        // half-lengths of the bar a second
    int iDir = kDirInicial;
    float valorAct = -1;
    float movX = 430;  // the marker's local x at +1
    bool moviendo = false;
    bool movidoEstePase = false;
    bool cpuControlled = false;
    float minEsperaCpu = 0.35f, maxEsperaCpu = 0.65f;  // shares of a swing's time
    engine::Ref<Ctrl_GameTortugas> game;
    // The effects of a good and of a poor tap, replayed at the marker, each with its "+N" label.
    engine::Ref<engine::GameObject> goPartPerfecto, goPartNormal;
    engine::Ref<engine::Text> txtAvancePerfecto, txtAvanceNormal;
    // Lit for each tap that counted, where the computer's button would be (Solo only).
    engine::Ref<engine::GameObject> goPulsado;

    // The advance a tap earns now, taking the swing's one tap; 0 when it was already taken.
    float ObtMovimiento();
    // The speed-up at each end of the marker; then the computer's next wait, on its bar.
    void AumentarVelocidad();
    // The race starts: the marker swings, and the computer's first wait begins on its bar.
    void Iniciar();
    // The race is over: the marker stops where it is and the computer's waits end.
    void Detener();
    // What the player sees of a tap that counted: its mark, its effect and its advance.
    void MostrarPulsacion(float movimiento, bool perfecto);

    int numPases() const { return numPases_; }  // swings begun since the race started

protected:
    void Start() override;
    void Update() override;

private:
    engine::Co EsperarClickCPU();
    void NuevoPase();
    void ColocarMarcador();

    int numPases_ = 0;
};

}  // namespace duo
