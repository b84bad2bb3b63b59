/*
 * Bites begin in Comer, called from a fresh touch in Update or from a turn of EsperarYComerCPU,
 * and points come in through OnTriggerEnter2D. Comer only fires the animator trigger, sets
 * comiendo and notes when the bite should end; the mouth's collider and the end of the bite wait
 * for the clip to call ActivarColliderComer and AnimacionTerminadaComer. Until then comiendo
 * blocks a second bite.
 */
#include "games/hippos/ctrl_hipo.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/event_system.hpp"
#include "games/hippos/ctrl_game_hipos.hpp"
#include "games/hippos/ctrl_indicador_puntos_hipo.hpp"
#include "games/hippos/ctrl_pelota_hipo.hpp"
#include "match/cpu_turns.hpp"
#include "match/top_side.hpp"

namespace duo {

void Ctrl_Hipo::Awake() { ActivarColliderComer(false); }

int Ctrl_Hipo::puntos() const { return game ? game->puntos(lado()) : 0; }

bool Ctrl_Hipo::bocaAbierta() const { return colliderComer && colliderComer->enabled(); }

int Ctrl_Hipo::TouchDentroArea(const engine::Touch& touch) const {
    return touch.position.y > HalfScreen(goCentro, 0).CentreY() ? 1 : 2;
}

bool Ctrl_Hipo::SobreControl(glm::vec2 screen) const {
    const auto* ui = engine::Engine::Current().FindService<engine::UIEventSystem>();
    return ui && ui->Raycast(screen);
}

void Ctrl_Hipo::Update() {
    if (cpu || comiendo || !game || !game->iniciado()) return;
    // A touch on a control is passed over rather than ending the search, so another finger can
    // still bite in the same frame.
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase != engine::TouchPhase::Began || TouchDentroArea(touch) != iJugador) continue;
        if (SobreControl(touch.position)) continue;
        Comer();
        return;
    }
}

void Ctrl_Hipo::Comer() {
    if (engine::Animator* animator = anim.get()) animator->SetTrigger("comer");
    comiendo = true;
    tFinBocado = engine::Time::time() + tBocado;
    ++bocados_;
    PlayEffect(audio_comer);
}

void Ctrl_Hipo::AnimacionTerminadaComer() {
    comiendo = false;
    if (game) game->EmpujarPelotas();
}

void Ctrl_Hipo::ActivarColliderComer(bool activar) {
    if (engine::BoxCollider2D* boca = colliderComer.get()) boca->SetEnabled(activar);
}

void Ctrl_Hipo::IniciarCPU() {
    cpu = true;
    StartCoroutine(EsperarYComerCPU());
}

engine::Co Ctrl_Hipo::EsperarYComerCPU() {
    // Each wait runs from the end of the bite under way, if any.
    return TurnosCpu(
        game,
        [this] {
            // With tBocado 0.5, a bite begun at 10.0 and asked about at 10.2 adds 0.3 seconds to
            // the random wait. The clamp covers a bite whose time is up but whose last clip event
            // has not yet cleared comiendo.
            const float resto = comiendo ? std::max(0.0f, tFinBocado - engine::Time::time()) : 0;
            return engine::WaitForSeconds(resto + engine::Random::Range(minTComerCPU, maxTComerCPU));
        },
        [this] {
            if (cpu && !comiendo) Comer();
        });
}

void Ctrl_Hipo::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!game || !game->iniciado() || !bocaAbierta() || !other.gameObject().CompareTag(kTagPelota)) return;
    Ctrl_PelotaHipo* pelota = other.gameObject().GetComponent<Ctrl_PelotaHipo>();
    // Comer comes last because it marks the ball: tested earlier, it would use up a ball that is
    // not yet in play.
    if (!pelota || !pelota->enJuego() || !pelota->Comer()) return;
    engine::Log::Info("Comer pelota");
    game->QuitarPelota(*pelota);
    const int valor = pelota->iValor;
    game->SumarPunto(lado(), valor);
    // The value and position are passed as copies and the coroutine runs on the hippo, so the
    // label does not need the ball.
    StartCoroutine(EfectoGanarPuntos(valor, pelota->transform().position()));
    engine::Destroy(pelota->gameObject());
    // A ball worth 2 can step over the target, from 99 to 101, hence >=.
    if (puntos() >= game->puntosGanar) game->TerminarPartida(iJugador);
}

engine::Co Ctrl_Hipo::EfectoGanarPuntos(int numPuntos, glm::vec3 position) {
    co_await engine::WaitForSeconds(engine::Random::Range(0.0f, 0.2f));
    if (!game) co_return;
    if (game->pfPuntos && game->goPuntos) {
        const engine::Camera* camera = engine::Camera::main();
        engine::GameObject& label = engine::Instantiate(game->pfPuntos, &game->goPuntos->transform());
        if (camera) label.transform().SetLocalPosition({glm::vec2(camera->WorldToScreenPoint(position)), 0});
        if (lado() == Side::Top) TopSide(label, SoloView::Upright);
        if (auto* indicador = label.GetComponent<Ctrl_IndicadorPuntosHipo>()) indicador->SetPuntos(numPuntos);
    }
    // Zero and negative values, such as a black ball's -1, take audioNPuntos.
    PlayEffect(numPuntos == 1 ? game->audio1Puntos : numPuntos >= 2 ? game->audio2Puntos : game->audioNPuntos);
}

}  // namespace duo
