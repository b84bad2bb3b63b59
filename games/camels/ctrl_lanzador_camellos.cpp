/*
 * Sweeps a launcher's arrow and turns touches or the computer's timer into shots. Recargar fills
 * the balls and restarts the refill clock, and for the computer it also starts the volley
 * TirosCPU. Both kinds of player fire through Lanzamiento, which alone checks and spends numTiros,
 * so touches and volley obey the same limits. Update turns the arrow first, so a touch shoots
 * along the angle of its own frame.
 */
#include "games/camels/ctrl_lanzador_camellos.hpp"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/ui/event_system.hpp"
#include "games/camels/camels_layout.hpp"
#include "games/camels/ctrl_bola_camellos.hpp"
#include "games/camels/ctrl_game_camellos.hpp"

namespace duo {

void Ctrl_LanzadorCamellos::Start() {
    SetAngulo(angulo);
    Recargar();
    MostrarBolas();
    MostrarRecarga();
}

void Ctrl_LanzadorCamellos::Recargar() {
    if (game) PlayEffect(game->audio_recarga);
    // Sets the count and does not add to it: with 2 balls left the player gets 3, not 5.
    numTiros = tirosMax;
    tUltimaRecarga = engine::Time::time();
    if (!controlCPU) return;
    // Keeps two volleys from overlapping. With the default values the longest one waits about 3 x
    // 1.2 = 3.6 s, inside the 5 s refill, but other values could let it run on.
    if (tirosCPU_) StopCoroutine(tirosCPU_);
    tirosCPU_ = StartCoroutine(TirosCPU());
}

engine::Co Ctrl_LanzadorCamellos::TirosCPU() {
    for (int i = 0; i < tirosMax; ++i) {
        co_await engine::WaitForSeconds(engine::Random::Range(minTTiroCPU, maxTTiroCPU));
        // The match may have ended during the wait, so this is asked again before each shot.
        if (!game || game->terminado()) co_return;
        Lanzamiento();
    }
}

void Ctrl_LanzadorCamellos::Update() {
    if (!game || !game->iniciado()) return;
    Rotar();
    if (!controlCPU) {
        const auto* eventos = engine::Engine::Current().FindService<engine::UIEventSystem>();
        for (const engine::Touch& touch : engine::Input::touches()) {
            if (touch.phase != engine::TouchPhase::Began || !TouchDentroArea(touch)) continue;
            if (eventos && eventos->Raycast(touch.position)) continue;  // the pause button
            // Two fingers that land in the same frame fire two balls, as long as two are left.
            Lanzamiento();
        }
    }
    MostrarBolas();
    MostrarRecarga();
    // Comes after the touches: a shot in the frame of the refill spends an old ball, then the
    // count goes back to full.
    if (engine::Time::time() > tUltimaRecarga + frecuenciaRecarga) Recargar();
}

// At 120 degrees a second a frame of 1/60 s turns 2 degrees: from 59 the sum is 61, so the arrow
// is set to 60 and dir to -1. The excess degree is dropped, not carried into the way back.
void Ctrl_LanzadorCamellos::Rotar() {
    float siguiente = angulo + vRot * static_cast<float>(dir) * engine::Time::deltaTime();
    if (siguiente <= -anguloMax) {
        siguiente = -anguloMax;
        dir = 1;
    } else if (siguiente >= anguloMax) {
        siguiente = anguloMax;
        dir = -1;
    }
    SetAngulo(siguiente);
}

void Ctrl_LanzadorCamellos::SetAngulo(float grados) {
    angulo = std::clamp(grados, -anguloMax, anguloMax);
    if (engine::GameObject* flecha = goFlecha.get()) flecha->transform().SetLocalEulerAngles({0, 0, angulo});
}

glm::vec2 Ctrl_LanzadorCamellos::direccion() const {
    const engine::GameObject* flecha = goFlecha.get();
    // Without an arrow, or with one whose flattened direction has no length, the shot goes along
    // the player's own forward axis; this also avoids a division by zero.
    if (!flecha) return camellos::EnMundo(iJugador, {0, 1});
    const glm::vec2 up(flecha->transform().up());
    const float largo = glm::length(up);
    return largo > 0 ? up / largo : camellos::EnMundo(iJugador, {0, 1});
}

bool Ctrl_LanzadorCamellos::TouchDentroArea(const engine::Touch& touch) const {
    return HalfScreen(imgCentro, camellos::kBandaMuerta).Contains(lado(), touch.position);
}

Ctrl_BolaCamellos* Ctrl_LanzadorCamellos::Lanzamiento() {
    // Every refusal comes before the sound and the count, so a refused shot costs no ball.
    if (numTiros <= 0 || !game || !game->iniciado() || !pfBola || !goFlecha) return nullptr;
    PlayEffect(audio_lanzar);
    --numTiros;
    if (goAyuda) goAyuda->SetActive(false);
    engine::Transform* padre = goPelotas ? &goPelotas->transform() : nullptr;
    engine::GameObject& bola =
        engine::Instantiate(pfBola, goFlecha->transform().position(), glm::quat(1, 0, 0, 0), padre);
    auto* ctrl = bola.GetComponent<Ctrl_BolaCamellos>();
    if (ctrl) {
        ctrl->camello = camello;
        ctrl->game = game;
    }
    // direccion has unit length, so the push is equally strong at every angle.
    if (auto* body = bola.GetComponent<engine::Rigidbody2D>())
        body->AddForce(direccion() * fuerzaLanzamiento, engine::ForceMode2D::Force);
    MostrarBolas();
    return ctrl;
}

void Ctrl_LanzadorCamellos::MostrarBolas() {
    if (imgBolaDisponible) imgBolaDisponible->SetActive(numTiros > 0);
    if (goBola2) goBola2->SetActive(numTiros > 1);
    if (goBola3) goBola3->SetActive(numTiros > 2);
}

void Ctrl_LanzadorCamellos::MostrarRecarga() {
    engine::GameObject* barra = goBarraRecarga.get();
    // Written as a negated test so that zero, negative and NaN periods all stop before the
    // division.
    if (!barra || !(frecuenciaRecarga > 0)) return;
    // With a 5 s period, 2 s after a refill gives 0.4; the clamp holds a late refill at a full
    // bar.
    const float parte = std::clamp((engine::Time::time() - tUltimaRecarga) / frecuenciaRecarga, 0.0f, 1.0f);
    barra->transform().SetLocalScale({parte, 1, 1});
}

}  // namespace duo
