#pragma once
// Ctrl_CampoBasket: one player's half-court. It gives its player a ball at a random point of its spawn
// area, turns the player's drag into a throw, counts the baskets and the streak, and owns the timer of
// the next ball. iJugador 1 is the top court, 2 the bottom one; its balls fall along dirGravedad (1: down
// the screen, -1: up it, towards the top court's floor).
//
// The court's object holds its ground, hoop and balls, in the court's own frame (basket_layout.hpp).
//
// The shot: a drag that starts inside the court's area (HalfScreen, kMargenCentro from the centre line)
// aims the waiting ball, and letting go throws it along the drag at multiplicadorDiferencia units a
// second per pixel. Streak: baskets in a row score 1, 1, 2, 2, 2, then 3 each ("x2" from the third, "x3"
// from the sixth, with the big burst at the third and the sixth); a ball that reaches the floor or leaves
// the court without scoring ends the streak.
//
// Choices, where the rules left a shot or a court able to go wrong:
// - Each drag reads only its own finger, from where it went down: a drag that went down outside the
//   court's area (the band round the centre line) is refused and leaves the ball waiting, and a release
//   closer than minArrastre pixels to where the finger went down throws nothing and leaves the ball too.
//   A second finger in the half cannot steer or end the first one's drag.
// - When play stops (a pause, the end) a drag under way is dropped and the ball waits again, so a
//   release behind the pause window neither throws nor leaves the drag hanging.
// - The court, not the thrown ball, waits tEntrePelotas after each throw before the next ball, so a ball
//   that is removed early cannot leave the court without balls. A court holds at most one waiting ball:
//   CrearPelota does nothing while one waits, and nothing at all once the match is over.
// - A ball that leaves the court without scoring is a miss, as one on the floor: throwing a bad ball away
//   would otherwise keep a streak alive.
// - The streak badge ("x2", "x3") stays beside the score while the streak lasts and goes with a miss.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/ref.hpp"
#include "match/sides.hpp"

namespace engine {
class GameObject;
class Text;
struct PointerEventData;
}  // namespace engine

namespace duo {

class Ctrl_CPUBasket;
class Ctrl_GameBasket;
class Ctrl_PelotaBasket;
class Ctrl_RedBasket;
class Ctrl_SensorCanasta;

class Ctrl_CampoBasket : public engine::Component {
public:
    engine::Ref<Ctrl_GameBasket> game;
    int iJugador = 1;
    engine::Ref<Ctrl_PelotaBasket> pelota;  // the ball waiting for the next shot, or the last one thrown
    engine::PrefabRef pfPelota;
    engine::Ref<engine::GameObject> goPosMin, goPosMax;
    int dirGravedad = 1;
    int canastasSeguidas = 0;
    engine::Ref<engine::Text> txtPuntosNuevos;  // "x2" or "x3"
    engine::Ref<engine::GameObject> goPuntos, goExplosion;
    engine::Ref<engine::Text> txtMasPuntos;  // the points of the last basket, in goPuntos
    engine::Ref<Ctrl_RedBasket> red;
    engine::Ref<Ctrl_SensorCanasta> sensor;
    engine::Ref<engine::GameObject> imgCentro;
    engine::Ref<engine::GameObject> goAyuda;  // the hint, until the first throw
    engine::Ref<Ctrl_CPUBasket> cpuBasket;
    bool cpu = false;
    bool dragging = false;

    float multiplicadorDiferencia = 0.02f;
    float tEntrePelotas = 1.5f;
    float minArrastre = 30;
    float margenCentro = 75;

    void CrearPelota();
    // The court's drag panel passes its pointer's events.
    void BeginDrag(const engine::PointerEventData& pointer);
    void Drag(const engine::PointerEventData& pointer);
    void EndDrag(const engine::PointerEventData& pointer);
    bool TouchDentroArea(glm::vec2 screenPoint) const;
    void Canasta();
    void Fallar();

    // The waiting ball was thrown (by a person or the computer): the next ball comes tEntrePelotas later.
    void PelotaLanzada();
    // A ball of this court is gone without scoring, off the court: a miss.
    void PelotaFuera(const Ctrl_PelotaBasket& ball);
    // A drag under way ends with no throw; the ball waits again.
    void CancelarTiro();
    // The end: every ball of the court stands still.
    void Detener();

    // A ball is waiting to be thrown (also while a drag aims it).
    bool pelotaEnEspera() const;
    int iPuntos() const;
    Side lado() const { return iJugador == 1 ? Side::Top : Side::Bottom; }
    // The balls of this court in play, the waiting one included.
    std::vector<Ctrl_PelotaBasket*> pelotas() const;
    // The shot the drag aims now, in units a second.
    glm::vec2 tiroApuntado() const { return v2Act * multiplicadorDiferencia; }
    int tirosLanzados() const { return tiros_; }
    int canastas() const { return canastas_; }

protected:
    void Update() override;

private:
    engine::Co EsperarCrearPelota();
    bool DragPropio(const engine::PointerEventData& pointer) const;

    bool puedoTirar = false;
    int dedoDrag_ = -1;
    glm::vec2 mP1{0, 0}, mP2{0, 0}, v2Act{0, 0};
    engine::CoroutineId proximaPelota_{};  // the timer of the next ball
    int tiros_ = 0;
    int canastas_ = 0;
};

}  // namespace duo
