#pragma once
// Ctrl_DueloTirador: one gunslinger of the duel. numJugador 1 is the top half (the computer's in Solo), 2
// the bottom half. Its hits are the match's points for its side (aciertos); its fouls since the last reset
// are `fallos`, lit on its bulb scoreboard `marcador` by the match.
//
// - A human gunslinger fires when a touch begins in its half while its round is in play: anywhere strictly
//   beyond the centre line (imgCentro through the main camera; the line itself is neither half's), except on
//   a button such as the pause button. Only a touch's first frame counts, so a finger held down fires once.
//   It reads no keys: on a desktop, the keys that stand for each half's finger fire it like a touch.
// - MoverBrazos raises the arm (trigger "disparar") and tDisparo (0.1 s) of real time later the shot goes off
//   (Disparar) if the same round is still open and in play; the match judges it (Ctrl_GameDuel::DisparoJugador).
//   A pause that opens during those 0.1 s holds the shot until play resumes: a draw is never lost with the
//   gun already up (the computer would not draw again on the same word).
// - In Solo the top gunslinger is the computer's and takes no touch: on every word shown (SImularIA) it
//   answers the signal always and a decoy when a draw in [0, 100) is above kUmbralDecoyIA (21 chances in
//   100, always a foul), after [tReaccionMin, tReaccionMax] seconds of scaled time, so 0.35 to 1.6 s with the
//   shot's own 0.1 s. A reaction that comes due after its round ended is dropped.
// - Mareado: trigger "morir", the dust tTrasCaida (0.4 s) of real time later, the dizzy display 0.1 s after.
//   Reiniciar: trigger "reiniciar", dust and dizzy display hidden.
#include "engine/core/component.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "match/sides.hpp"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace duo {

class Ctrl_GameDuel;
class Ctrl_MarcadorSumo;

class Ctrl_DueloTirador : public engine::Component {
public:
    static constexpr int kUmbralDecoyIA = 78;

    int numJugador = 1;
    engine::Ref<engine::GameObject> goParticulasDisparo;  // the muzzle flash, replayed on every shot
    engine::Ref<engine::GameObject> imgCentro;
    engine::Ref<Ctrl_GameDuel> ctrlDuel;
    engine::Ref<Ctrl_MarcadorSumo> marcador;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> goMareado;
    engine::Ref<engine::GameObject> partPolvo;
    engine::Ref<engine::GameObject> animAciertos;  // the hit count's badge, replayed (it pops) on every hit
    int fallos = 0;
    bool controladoCPU = false;
    float tDisparo = 0.1f;
    float tReaccionMin = 0.25f, tReaccionMax = 1.5f;
    float tTrasCaida = 0.4f, tHastaMareo = 0.1f;

    void MoverBrazos();
    void Disparar();
    void SImularIA(bool disparoValido);
    void AddPunto();
    void Mareado();
    void Reiniciar();
    bool TouchDentroArea(const engine::Touch& touch) const;

    int aciertos() const;
    int numFallosMax() const { return numFallosMax_; }
    Side lado() const { return numJugador == 1 ? Side::Top : Side::Bottom; }

protected:
    void Start() override;
    void Update() override;

private:
    void Activar(const char* trigger);
    engine::Co EsperarEIntentarDisparar(int ronda);
    engine::Co EsperarDispararIA(int ronda);
    engine::Co EsperarMostrarMareado();

    int numFallosMax_ = 2;
    engine::CoroutineId mostrarMareado_;
};

}  // namespace duo
