#pragma once
// Ctrl_Ninja: one runner. It keeps its place on its street and is always at one of the lane's two heights,
// on the pavement (abajo) or under the eaves; iJugador 1 is the upper ninja (the computer's in Solo), 2 the
// lower one.
//
// - Run cycle: while corriendo and the match runs, the pictures of lSpritesAct take turns every
//   tCambioFrame (0.1 s) (ActualizarFrame). A ninja needs at least one picture: with none it is logged
//   and the cycle stays off.
// - Jump (ClickSaltar, the jump button's handler and the computer's): refused during a jump or while the
//   match is not running. The height flag flips at once, so the next jump and the computer already see
//   the new height; the animator, on only during a jump, plays the ninja's jump to the other height
//   ("saltar-arriba" / "saltar-abajo", with a "B" for ninja 1), reaching it in 0.45 s; the jump sounds
//   and puffs. tSalto (0.6 s) after the tap it lands (EsperarSaltoTerminado): the landing sounds, the
//   animator goes off with the ninja where it left it, and it may jump again.
// - Contacts, as they begin and only while the match runs: spikes ("pinchos") cost 3 coins and count a
//   hit (the spikes stay on the street), with the hit effect and the ninja's own pain sound; a coin
//   ("moneda") is taken (OnRecogida) and gains 1. Then ActualizarMonedas: never below 0, and the match's
//   score shows it; the score pops ("moneda"), or pops red ("pinchos"), on animMarcador.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "match/sides.hpp"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

namespace duo {

class Ctrl_GameNinjas;

class Ctrl_Ninja : public engine::Component {
public:
    static constexpr int kCostePinchos = 3;

    engine::Ref<engine::GameObject> img;  // the drawn runner, which turns upside down under the eaves
    std::vector<engine::Ref<engine::GameObject>> lSpritesAct;
    int iFrame = 0;
    float tUltimoCambio = 0;
    float tCambioFrame = 0.1f;
    float tSalto = 0.6f;
    bool corriendo = true;
    bool abajo = true;
    bool saltando = false;
    int iMonedas = 0;
    int numPinchazos = 0;  // spike hits, which break a tie of coins
    engine::Ref<engine::Text> txtPinchazos;
    engine::Ref<engine::Animator> animMarcador;
    int iJugador = 1;
    engine::Ref<engine::GameObject> goPartSangre, goPartSaltar;
    engine::Ref<Ctrl_GameNinjas> game;
    engine::Ref<engine::Animator> animator;

    void ClickSaltar() { Saltar(); }
    void Saltar();
    void ActualizarFrame();
    void ActualizarMonedas();

    Side lado() const { return iJugador == 1 ? Side::Top : Side::Bottom; }
    // The animator triggers of this ninja's two jumps.
    const char* TriggerSubir() const { return iJugador == 1 ? "saltar-arribaB" : "saltar-arriba"; }
    const char* TriggerBajar() const { return iJugador == 1 ? "saltar-abajoB" : "saltar-abajo"; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Co EsperarSaltoTerminado();
    bool EnJuego() const;
    void Pinchado();
};

}  // namespace duo
