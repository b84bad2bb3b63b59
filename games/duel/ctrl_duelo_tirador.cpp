/*
 * Carries a gunslinger's shot from touch or computer reaction to verdict. Both sources meet in
 * MoverBrazos, which raises the arm and starts the short wait before Disparar; the match then
 * judges the shot, and the gunslinger reports a point or a foul back to it. Each wait carries the
 * number of the round it began in and asks PuedeDisparar again when it ends, so a late shot cannot
 * count in a later round.
 */
#include "games/duel/ctrl_duelo_tirador.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/event_system.hpp"
#include "frame/ui_kit.hpp"
#include "games/duel/ctrl_game_duel.hpp"

namespace duo {

namespace {

// A touch on a button (the pause button on the centre line) is the button's, not a shot.
bool SobreBoton(glm::vec2 screen) {
    const auto* events = engine::Engine::Current().FindService<engine::UIEventSystem>();
    return events && engine::UIEventSystem::HandlerFor(events->Raycast(screen));
}

}  // namespace

// Decided once, at Start; without a match the gunslinger counts as human, and Update then does
// nothing.
void Ctrl_DueloTirador::Start() { controladoCPU = numJugador == 1 && ctrlDuel && ctrlDuel->solo(); }

int Ctrl_DueloTirador::aciertos() const { return ctrlDuel ? ctrlDuel->puntos(lado()) : 0; }

void Ctrl_DueloTirador::Update() {
    if (controladoCPU || !ctrlDuel) return;
    // The flag gathers all fingers of the frame, so several landing together raise the arm once.
    bool disparo = false;
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.phase == engine::TouchPhase::Began && TouchDentroArea(touch)) disparo = true;
    if (disparo && ctrlDuel->PuedeDisparar(ctrlDuel->ronda())) MoverBrazos();
}

bool Ctrl_DueloTirador::TouchDentroArea(const engine::Touch& touch) const {
    return HalfScreen(imgCentro, 0).Contains(lado(), touch.position) && !SobreBoton(touch.position);
}

void Ctrl_DueloTirador::Activar(const char* trigger) {
    if (engine::Animator* animator = anim.get()) animator->SetTrigger(trigger);
}

void Ctrl_DueloTirador::MoverBrazos() {
    if (!ctrlDuel) return;
    Activar("disparar");
    // The round is read now, not after the wait, which ties the shot to the round it was drawn in.
    StartCoroutine(EsperarEIntentarDisparar(ctrlDuel->ronda()));
}

engine::Co Ctrl_DueloTirador::EsperarEIntentarDisparar(int ronda) {
    co_await engine::WaitForSecondsRealtime(tDisparo);
    // A pause that came in the draw holds the shot: it goes off when play resumes, if its round is still on.
    while (ctrlDuel && ctrlDuel->pausado()) co_await engine::NextFrame();
    if (ctrlDuel && ctrlDuel->PuedeDisparar(ronda)) Disparar();
}

void Ctrl_DueloTirador::Disparar() {
    if (!ctrlDuel) return;
    const ResultadoDisparo resultado = ctrlDuel->DisparoJugador(numJugador);
    // The verdict comes before the flash: a shot the match ignores shows nothing and counts as
    // neither hit nor foul.
    if (resultado == ResultadoDisparo::Ignorado) return;
    if (goParticulasDisparo) ui::Replay(*goParticulasDisparo);
    if (resultado == ResultadoDisparo::Acierto) {
        // The point must be added first, because ComprobarTerminar reads the scores to decide
        // whether the match goes on.
        AddPunto();
        ctrlDuel->ComprobarTerminar(false);
        return;
    }
    // Counted before the comparison: with a limit of 2 the first foul passes false and the second
    // true.
    fallos += 1;
    ctrlDuel->FalloJugador(numJugador, fallos >= numFallosMax_);
}

void Ctrl_DueloTirador::SImularIA(bool disparoValido) {
    if (!ctrlDuel) return;
    // The signal skips the draw altogether; for a decoy, 78 stays quiet and 79 fires.
    if (disparoValido || engine::Random::Range(0, 100) > kUmbralDecoyIA)
        StartCoroutine(EsperarDispararIA(ctrlDuel->ronda()));
}

engine::Co Ctrl_DueloTirador::EsperarDispararIA(int ronda) {
    co_await engine::WaitForSeconds(engine::Random::Range(tReaccionMin, tReaccionMax));
    // MoverBrazos adds its own wait and a second check, so the round may still close between the
    // raised arm and the shot.
    if (ctrlDuel && ctrlDuel->PuedeDisparar(ronda)) MoverBrazos();
}

// Also called by the match, on the opponent of a gunslinger who reached the foul limit.
void Ctrl_DueloTirador::AddPunto() {
    if (ctrlDuel) ctrlDuel->SumarPunto(lado());
    if (animAciertos) ui::Replay(*animAciertos);
}

void Ctrl_DueloTirador::Mareado() {
    Activar("morir");
    StopCoroutine(mostrarMareado_);
    // The id is kept so that Reiniciar can cancel a sequence still waiting.
    mostrarMareado_ = StartCoroutine(EsperarMostrarMareado());
}

engine::Co Ctrl_DueloTirador::EsperarMostrarMareado() {
    co_await engine::WaitForSecondsRealtime(tTrasCaida);
    if (partPolvo) ui::Replay(*partPolvo);
    co_await engine::WaitForSecondsRealtime(tHastaMareo);
    if (goMareado) goMareado->SetActive(true);
}

void Ctrl_DueloTirador::Reiniciar() {
    if (engine::Animator* animator = anim.get()) {
        // A second tap of the last round left its trigger set: it must not draw the gun in the next one.
        animator->ResetTrigger("disparar");
        animator->ResetTrigger("morir");
    }
    Activar("reiniciar");
    // Cancelled before the hiding below; a sequence left running would bring the dust or the dizzy
    // display back after the reset.
    StopCoroutine(mostrarMareado_);
    if (goMareado) goMareado->SetActive(false);
    if (partPolvo) partPolvo->SetActive(false);
}

}  // namespace duo
