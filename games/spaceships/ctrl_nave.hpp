#pragma once
// Ctrl_Nave: one ship. numJugador 1 is the upper ship (the computer's in Solo), 2 the lower one. It does
// not move: its player holds a finger in their half to raise its shield, which shatters asteroids without
// harm but burns energy at 1 unit a second; an asteroid that meets it unshielded costs asteroideDamage.
// The first ship whose energy falls below 0 explodes and its player loses.
//
// Every frame:
//   1. Is the shield wanted? Only while the match runs. A human's ship wants it while a finger that went
//      down in its half (FingerClaim, kMargenCentro pixels of the centre line excepted) is held. The
//      computer's wants it while its detector last held an asteroid at most kVentanaDeteccion (0.1) s ago,
//      that same frame included: physics steps and the frame share one clock, so an asteroid inside the
//      detector now raises the shield now.
//   2. escudoActivo = wanted; the shield shows while wanted and energy is left, and sounds as it appears.
//   3. A wanted shield burns the frame's time in energy; below 0 the ship is destroyed (DestruirNave).
//   4. The energy bar shows what is left, clamped to [0, 1] of energiaMax, and below kBarraBaja (a
//      quarter) turns colorBarraBaja, with a warning sign in place of its energy sign.
//
// Choices:
// - energiaMax must be above 0: any other value is logged and the default 20 is used.
// - The hint "hold to shield" in the ship's half stays until the ship's shield is first raised.
// - A hit while the shield is wanted costs nothing, even when no energy is left to show the shield.
#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/ref.hpp"
#include "match/sides.hpp"

namespace engine {
class Animator;
class GameObject;
class Image;
}  // namespace engine

namespace duo {

class Ctrl_Asteroide3D;
class Ctrl_GameNaves;
class Ctrl_NavesIADetector;

class Ctrl_Nave : public engine::Component {
public:
    static constexpr float kEnergiaPorDefecto = 20;
    static constexpr float kVentanaDeteccion = 0.1f;
    static constexpr float kBarraBaja = 0.25f;
    static constexpr float kVolumenEscudo = 0.5f;
    static constexpr float kVidaEfecto = 2;  // seconds before a hit or shatter effect is removed

    float energiaMax = kEnergiaPorDefecto;
    float energiaAct = 0;
    float asteroideDamage = 1.953f;
    int numJugador = 1;
    engine::Ref<engine::GameObject> goEscudo;
    bool escudoActivo = false;
    engine::Ref<engine::GameObject> goCentro;
    engine::Ref<engine::Image> imgBarra;
    engine::Ref<engine::GameObject> goIconoBarra;  // the energy sign beside the bar
    engine::Ref<engine::GameObject> goAvisoBarra;  // the warning sign that takes its place while low
    engine::Color colorBarra = engine::Color::White();
    engine::Color colorBarraBaja = engine::Color::White();
    engine::Ref<engine::GameObject> goAyuda;
    engine::Ref<engine::GameObject> goNave;
    engine::Ref<engine::GameObject> goParticulas;
    engine::PrefabRef pfParticulasImpacto;
    engine::PrefabRef pfParticulasAsteroide;
    engine::Ref<engine::Animator> impactoAnimator;
    bool controladoCPU = false;
    float ultimoMomentoAsteroideCerca = -1;
    float fUltimoImpacto = -5;
    engine::Ref<Ctrl_NavesIADetector> ctrlIA;
    engine::Ref<Ctrl_GameNaves> ctrlGame;

    // An asteroid touches the ship.
    void CollisionAsteroide(Ctrl_Asteroide3D& asteroide);
    void DestruirAsteroide(Ctrl_Asteroide3D& asteroide);
    void DestruirNave();

    bool destruida() const { return destruida_; }
    Side lado() const { return numJugador == 1 ? Side::Top : Side::Bottom; }

protected:
    void Start() override;
    void Update() override;

private:
    bool EnJuego() const;
    bool EscudoPedido();
    void MostrarEnergia();

    FingerClaim dedos{Side::Bottom};
    bool destruida_ = false;
};

}  // namespace duo
