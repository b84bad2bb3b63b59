/*
 * Turns good and wrong presses into physics pushes and carries the robot from its start pose to
 * its fall and back. Empujar, EmpujarMal and Reiniciar share the push debt in empujesDeber. The
 * engine's contact callbacks then report the exit to the match, ask it for clash particles or
 * start the explosion, and Reiniciar undoes what a fall changed, using the pose that Start
 * recorded.
 */
#include "games/sumo/ctrl_luchador_sumo.hpp"

#include <algorithm>

#include "audio/audio_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics3d/collision.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "frame/ui_kit.hpp"
#include "games/sumo/ctrl_game_sumo.hpp"
#include "match/table_parts.hpp"
#include "match/cpu_turns.hpp"

namespace duo {

using engine::RigidbodyConstraints;

void Ctrl_LuchadorSumo::Start() {
    if (body) {
        posIni = body->position();
        rotIni = engine::Transform::QuatToEuler(body->rotation()).z;
    }
    // The two ranges meet at 0.3, so the lower bound cannot exceed the upper one.
    minTEmpujar = engine::Random::Range(0.2f, 0.3f);
    maxTEmpujar = engine::Random::Range(0.3f, 0.5f);
}

void Ctrl_LuchadorSumo::Empujar() {
    if (!ctrlGame || !ctrlGame->iniciado()) return;
    if (empujesDeber > 0) {
        // A press that pays the debt adds no force, yet still replays the impulse particles below.
        empujesDeber -= 1;
    } else {
        if (body && bodyRival) {
            glm::vec3 haciaRival = bodyRival->position() - body->position();
            // Dropping z keeps the push in the arena's plane. The vector is not normalised, so
            // robots 2 m apart get 300 N.
            haciaRival.z = 0;
            body->AddForce(haciaRival * kFuerzaPorMetro, engine::ForceMode::Force);
        }
        empujesDeber = 0;
        if (animCoche) animCoche->SetTrigger("acelerar");
    }
    if (particulasimpulso) ui::Replay(*particulasimpulso);
}

void Ctrl_LuchadorSumo::EmpujarMal() {
    // The debt is capped at 1: two wrong presses in a row still cost a single good press.
    empujesDeber = std::min(1, empujesDeber + 1);
    if (particulasMal) ui::Replay(*particulasMal);
}

void Ctrl_LuchadorSumo::Reiniciar() {
    if (body) {
        body->SetPosition(posIni);
        body->SetVelocity({0, 0, 0});
        body->SetRotation(engine::Transform::EulerToQuat({0, 0, rotIni}));
        body->SetAngularVelocity({0, 0, 0});
        // Locks the x and y rotation again, which OnTriggerExit had freed; otherwise the robot
        // would start the round able to tip over.
        body->SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY);
    }
    empujesDeber = 0;
    gameObject().SetActive(true);
}

void Ctrl_LuchadorSumo::EmpezarEmpujesCPU() {
    // Without this, a second call would leave two loops pushing the same robot.
    StopCoroutine(bucleCPU);
    bucleCPU = StartCoroutine(TurnosCpu(ctrlGame, minTEmpujar, maxTEmpujar, [this] {
        PlayEffect(ctrlGame->audioTurbo);
        Empujar();
    }));
}

void Ctrl_LuchadorSumo::OnTriggerExit(engine::Collider& other) {
    if (!ctrlGame || !ctrlGame->iniciado() || !other.gameObject().activeInHierarchy()) return;
    ctrlGame->LuchadorFuera(numJugador);
    if (body) body->SetConstraints(RigidbodyConstraints::None);
}

void Ctrl_LuchadorSumo::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject& otro = collision.gameObject();
    if (otro.CompareTag("Player")) {
        if (collision.contacts.empty() || !ctrlGame) return;
        glm::vec2 medio{0, 0};
        for (const engine::ContactPoint& contacto : collision.contacts) medio += glm::vec2(contacto.point);
        // The effect goes to the mean contact point: contacts at (1, 0) and (1, 2) place it at (1,
        // 1), with z set to 0.
        medio /= static_cast<float>(collision.contacts.size());
        ctrlGame->CrearParticulasChoque({medio, 0});
    } else if (otro.CompareTag("pinchos")) {
        StartCoroutine(EsperarYExplotar());
    } else {
        engine::Log::Info("Sumo: robot ", numJugador, " touches '", otro.name(), "' (", otro.tag(), ")");
    }
}

engine::Co Ctrl_LuchadorSumo::EsperarYExplotar() {
    co_await engine::WaitForSecondsRealtime(kEsperaExplosion);
    const glm::vec3 donde = transform().position();
    // The robot is switched off, not destroyed, so Reiniciar can bring it back.
    gameObject().SetActive(false);
    if (engine::GameObject* explosion = SpawnEffect(pfExplosion, donde, nullptr, kVidaExplosion))
        explosion->transform().SetLocalEulerAngles({0, 180, 0});
    PlayEffect(audioExplosion);
}

}  // namespace duo
