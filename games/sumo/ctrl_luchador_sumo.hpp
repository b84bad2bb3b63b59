#pragma once
// Ctrl_LuchadorSumo: one robot of the Sumo match. A good press (Empujar) pushes it at the rival's centre
// with a force that grows with the distance between them (150 N per metre, over one physics step), so a
// charge from across the arena hits hard and a shove at close quarters is weak; a wrong press
// (EmpujarMal) owes one push, which the next good press pays instead of pushing. Leaving the arena's
// trigger volume while play runs reports the robot out and frees its rotation so it tumbles into the
// pit; on the spikes it explodes. For the computer's robot, EmpezarEmpujesCPU runs the push loop: a good
// press every minTEmpujar to maxTEmpujar seconds of play, the two bounds drawn once per robot
// ([0.2, 0.3] and [0.3, 0.5]) so each computer robot keeps its own pace for the whole match.
//
// Choices:
// - The trigger volume counts as left only while it still exists: when the arena goes away with the
//   scene, no robot is reported out.
// - A clash with a contact that carries no point makes no effect (there is no place to put it).
// - The body (sumo_robot.cpp): 4 kg, drag 0.6, angular drag 3, no friction against the arena or the
//   other robot, bounciness 0.4. Measured against a simulated player who presses the ring's colour
//   once it has seen it: the computer beats one who presses nothing in about 2 s a round, one who
//   presses 2.5 times a second in about 15 s, and loses to one who manages 3.3 a second in 4 to 20 s.
//   With friction the push of two robots locked together stayed under it, and such rounds stood still
//   for a minute; with more drag or mass, close rounds dragged on the same way.
#include <glm/glm.hpp>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Animator;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace duo {

class Ctrl_GameSumo;

class Ctrl_LuchadorSumo : public engine::Component {
public:
    static constexpr float kFuerzaPorMetro = 150;
    static constexpr float kEsperaExplosion = 0.15f;  // real time on the spikes before the blast
    static constexpr float kVidaExplosion = 5;

    engine::Ref<engine::Rigidbody> body, bodyRival;
    int numJugador = 1;
    bool CPUcontrol = false;
    engine::Ref<Ctrl_GameSumo> ctrlGame;
    engine::Ref<engine::GameObject> particulasimpulso, particulasMal;
    engine::Ref<engine::Animator> animCoche;
    engine::PrefabRef pfExplosion;
    engine::AudioClipRef audioExplosion;

    void Empujar();
    void EmpujarMal();
    void Reiniciar();
    // Starts the computer's push loop (its turns every minTEmpujar to maxTEmpujar seconds), ending the one
    // already running.
    void EmpezarEmpujesCPU();

    int empujesDebidos() const { return empujesDeber; }

protected:
    void Start() override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Co EsperarYExplotar();

    glm::vec3 posIni{0, 0, 0};
    float rotIni = 0;
    float minTEmpujar = 0.15f;
    float maxTEmpujar = 0.3f;
    int empujesDeber = 0;
    engine::CoroutineId bucleCPU;
};

}  // namespace duo
