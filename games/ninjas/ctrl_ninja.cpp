/*
 * Runs one ninja: its picture cycle, its jump between two heights, and what spikes and coins do to
 * it. Update turns the pictures only while corriendo; Saltar clears that flag and sets saltando,
 * and the coroutine it starts restores both after tSalto. Contacts change iMonedas and
 * numPinchazos, and ActualizarMonedas then carries them to the match's score and the hit label.
 */
#include "games/ninjas/ctrl_ninja.hpp"

#include <algorithm>
#include <string>

#include "audio/audio_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/ui/text.hpp"
#include "frame/ui_kit.hpp"
#include "games/ninjas/ctrl_game_ninjas.hpp"
#include "games/ninjas/ctrl_moneda_ninjas.hpp"
#include "games/ninjas/ctrl_obj_ninjas.hpp"

namespace duo {

namespace {
constexpr float kToleranciaReloj = 1e-4f;  // sums of frame times that land on 0.1 s count as 0.1 s
}  // namespace

void Ctrl_Ninja::Start() {
    if (lSpritesAct.empty()) engine::Log::Warn("Ctrl_Ninja ", iJugador, ": no run-cycle pictures; the cycle stays off");
    iFrame = 0;
    for (std::size_t i = 0; i < lSpritesAct.size(); ++i)
        if (lSpritesAct[i]) lSpritesAct[i]->SetActive(i == 0);
    tUltimoCambio = engine::Time::time();
    if (animator) animator->SetEnabled(false);
    ActualizarMonedas();
}

bool Ctrl_Ninja::EnJuego() const { return game && game->iniciado(); }

void Ctrl_Ninja::Update() {
    if (!corriendo || !EnJuego()) return;
    // Three frames of 1/30 s can sum to slightly under 0.1 s; without the tolerance the change
    // would slip to a fourth frame.
    if (engine::Time::time() + kToleranciaReloj >= tUltimoCambio + tCambioFrame) ActualizarFrame();
}

void Ctrl_Ninja::ActualizarFrame() {
    // Counts from now rather than adding tCambioFrame, so a long frame gives one change and no
    // burst to catch up.
    tUltimoCambio = engine::Time::time();
    if (lSpritesAct.empty()) return;
    if (engine::GameObject* actual = lSpritesAct[static_cast<std::size_t>(iFrame)].get()) actual->SetActive(false);
    iFrame = (iFrame + 1) % static_cast<int>(lSpritesAct.size());
    if (engine::GameObject* siguiente = lSpritesAct[static_cast<std::size_t>(iFrame)].get()) siguiente->SetActive(true);
}

void Ctrl_Ninja::Saltar() {
    if (saltando || !EnJuego()) return;
    saltando = true;
    corriendo = false;
    // Read before the flip: a ninja on the pavement (abajo true) jumps up.
    const bool subir = abajo;
    abajo = !abajo;
    if (engine::Animator* anim = animator.get()) {
        anim->SetEnabled(true);
        anim->SetTrigger(subir ? TriggerSubir() : TriggerBajar());
    }
    if (goPartSaltar) ui::Replay(*goPartSaltar);
    if (game) PlayEffect(game->audio_jump);
    StartCoroutine(EsperarSaltoTerminado());
}

engine::Co Ctrl_Ninja::EsperarSaltoTerminado() {
    // Nothing after the wait asks EnJuego, so a jump under way when the match stops still lands
    // and clears saltando.
    co_await engine::WaitForSeconds(tSalto);
    if (game) PlayEffect(game->audio_land);
    if (animator) animator->SetEnabled(false);
    corriendo = true;
    saltando = false;
}

void Ctrl_Ninja::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!EnJuego()) return;
    engine::GameObject& objeto = other.gameObject();
    if (objeto.CompareTag(Ctrl_ObjNinjas::kTagPinchos)) {
        Pinchado();
    } else if (objeto.CompareTag(Ctrl_ObjNinjas::kTagMoneda)) {
        Ctrl_MonedaNinjas* moneda = objeto.GetComponent<Ctrl_MonedaNinjas>();
        // The coin stays alive for a while after it is taken, so this keeps a second contact from
        // paying twice.
        if (moneda && !moneda->recogida()) {
            moneda->OnRecogida();
            iMonedas += 1;
            if (animMarcador) animMarcador->SetTrigger("moneda");
        }
    }
    ActualizarMonedas();
}

void Ctrl_Ninja::Pinchado() {
    if (goPartSangre) ui::Replay(*goPartSangre);
    // May go negative here: 2 coins less 3 gives -1, which ActualizarMonedas raises to 0 before
    // the score is set.
    iMonedas -= kCostePinchos;
    ++numPinchazos;
    if (game) PlayEffect(iJugador == 1 ? game->audio_ouch1 : game->audio_ouch2);
    if (animMarcador) animMarcador->SetTrigger("pinchos");
}

void Ctrl_Ninja::ActualizarMonedas() {
    iMonedas = std::max(0, iMonedas);
    if (game) game->SetPuntos(lado(), iMonedas);
    if (engine::Text* label = txtPinchazos.get()) label->text = std::to_string(numPinchazos);
}

}  // namespace duo
