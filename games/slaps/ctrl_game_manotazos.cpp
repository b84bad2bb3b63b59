/*
 * Runs a slapping match in which one player attacks and the other may pull the hand away. A new
 * touch in a player's half becomes a slap or a dodge depending on whose turn it is, and the CPU
 * takes the top side in solo play. A coroutine settles each slap: a dodge passes the turn, a hit
 * stops play, scores and lets the same attacker go on until someone reaches puntosMax. Flags such
 * as ataqueLanzado, manoApartada and puedeApartar are shared by the input methods and the
 * coroutines, which wait with play possibly changed meanwhile, so several check the turn or the
 * end again afterwards.
 */
#include "games/slaps/ctrl_game_manotazos.hpp"

#include <cmath>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frame/game_manager.hpp"
#include "frame/palette.hpp"
#include "frame/ui_kit.hpp"
#include "games/sumo/ctrl_marcador_sumo.hpp"
#include "match/banner.hpp"
#include "match/cpu_turns.hpp"

namespace duo {

namespace {

constexpr engine::Color kVerde{0, 1, 0, 1};
constexpr engine::Color kRojo{1, 0, 0, 1};
constexpr float kOpacidadParado = 0.5f;

// Player 1 is the top side throughout; any other number counts as the bottom.
Side LadoDe(int jugador) { return jugador == 1 ? Side::Top : Side::Bottom; }

// Sets one of two opposite triggers and clears the other, so a trigger left pending by a state that was
// already showing cannot undo the new one a frame later.
void Disparar(const engine::Ref<engine::Animator>& animator, const char* trigger, const char* opuesto) {
    if (!animator) return;
    animator->ResetTrigger(opuesto);
    animator->SetTrigger(trigger);
}

engine::Color ColorDe(int jugador) { return jugador == 1 ? palette::kTop : palette::kBottom; }

}  // namespace

// --- the lifecycle ------------------------------------------------------------------------------------

void Ctrl_GameManotazos::Preparar() {
    controladoCPU = solo();
    // The upper bound is left out of the draw, so the first attacker is player 1 or 2.
    turnoAtacar = engine::Random::Range(1, 3);
    if (animTurno) animTurno->SetInteger("turno", turnoAtacar);
    AnimTurnoAtacar(turnoAtacar);
    ActualizarGolpes();
    MostrarEnJuego(false);
    // Passing the full time means that no time has been used yet, which keeps both countdown texts
    // hidden.
    MostrarPrisa(tMaxSinAtaque);
}

void Ctrl_GameManotazos::IniciarJuego() { IniciarTurno1(); }

// Despite its name it keeps a first turn drawn for player 2; any other value becomes 1.
void Ctrl_GameManotazos::IniciarTurno1() {
    if (turnoAtacar != 2) turnoAtacar = 1;
    if (animTurno) animTurno->SetInteger("turno", turnoAtacar);
    AnimTurnoAtacar(turnoAtacar);
    LimpiarEscapes();
    ReanudarIntercambio();
}

// The attacker's turn sign appears and the other's goes. The round boards work the other way
// round: the defender's is shown, since AddGallina marks flinches there.
void Ctrl_GameManotazos::AnimTurnoAtacar(int iTurno) {
    const bool arriba = iTurno == 1;
    Disparar(arriba ? turno1 : turno2, "turno", "quitar");
    Disparar(arriba ? turno2 : turno1, "quitar", "turno");
    Disparar(arriba ? animRondas1 : animRondas2, "ocultar", "mostrar");
    Disparar(arriba ? animRondas2 : animRondas1, "mostrar", "ocultar");
}

void Ctrl_GameManotazos::ReanudarIntercambio() {
    if (terminado()) return;
    ReanudarJuego();
    MostrarEnJuego(true);
    tSinAtaque = 0;
    // PararIntercambio leaves the CPU's coroutine alone, so after a CPU point its handle is still
    // set. Without the last test a second one would start beside it and the CPU would slap at a
    // double rate.
    if (controladoCPU && turnoAtacar == 1 && !ataquesIA) {
        engine::Ref<Ctrl_GameManotazos> self(*this);
        ataquesIA = StartCoroutine(TurnosCpu(
            self, minTAtaqueIA, maxTAtaqueIA,
            [self] {
                if (self) self->AtaqueLanzado(true);
            },
            CpuClock::Realtime));
    }
}

// Stops play between exchanges but keeps the turn, the flinches and the CPU's coroutine; a CPU
// slap that falls due meanwhile is turned down by AtaqueLanzado.
void Ctrl_GameManotazos::PararIntercambio() {
    DetenerJuego();
    MostrarEnJuego(false);
    MostrarPrisa(tMaxSinAtaque);
}

void Ctrl_GameManotazos::MostrarEnJuego(bool enJuego) {
    if (indicadorPlay) indicadorPlay->color = enJuego ? kVerde : kRojo;
    if (indicadorEnJuego) indicadorEnJuego->SetActive(enJuego);
    if (indicadorParado) indicadorParado->SetActive(!enJuego);
    for (const auto& grupo : {grupoTurno1, grupoTurno2})
        if (grupo) grupo->alpha = enJuego ? 1 : kOpacidadParado;
}

// --- input and the turn's clock -------------------------------------------------------------------------

int Ctrl_GameManotazos::TouchDentroArea(glm::vec2 screenPoint) const {
    // A point that belongs to neither half gives no side, and -1 matches no player in the caller.
    const std::optional<Side> lado = HalfScreen(imgCentro, 0).SideOf(screenPoint);
    if (!lado) return -1;
    return *lado == Side::Top ? 1 : 2;
}

void Ctrl_GameManotazos::ActualizarPartida() {
    const engine::UIEventSystem* eventos = engine::Engine::Current().FindService<engine::UIEventSystem>();
    for (const engine::Touch& touch : engine::Input::touches()) {
        // A finger counts once, when it goes down, so holding it does not repeat the action. Both
        // players may touch in the same frame and both are served.
        if (touch.phase != engine::TouchPhase::Began) continue;
        if (eventos && eventos->Raycast(touch.position)) continue;  // the pause button, a window
        const int area = TouchDentroArea(touch.position);
        // In solo play the top half belongs to the CPU, so touches there are ignored.
        if (area == 1 && !controladoCPU) Accion(1);
        if (area == 2) Accion(2);
    }
    // Counted after the touches, so a slap in the very last frame still comes before the turn is
    // lost.
    ContarSinAtaque();
}

void Ctrl_GameManotazos::Accion(int jugador) {
    if (jugador == turnoAtacar)
        AtaqueLanzado(false);
    else
        ManoApartada();
}

void Ctrl_GameManotazos::ContarSinAtaque() {
    // Noted even while play is stopped, so that the first running frame after a pause gives the
    // attacker the full time again.
    if (pausado()) vistoPausado = true;
    if (!iniciado()) return;
    if (std::exchange(vistoPausado, false)) tSinAtaque = 0;
    // A slap under way holds the clock, and it goes on holding until EsperarYDesactivarAtaque
    // clears the flag.
    if (ataqueLanzado) return;
    tSinAtaque += engine::Time::deltaTime();
    if (tSinAtaque < tMaxSinAtaque) {
        MostrarPrisa(tMaxSinAtaque - tSinAtaque);
        return;
    }
    engine::Log::Info("Turno perdido sin atacar, jugador ", turnoAtacar);
    PlayEffect(audioTurnoPasa);
    // Shown before CambiarTurno, because defensor() depends on the turn; the colour is that of the
    // player who is about to attack.
    if (aviso) aviso->ShowKey("manotazos_turno_pasa", ColorDe(defensor()));
    CambiarTurno();
}

void Ctrl_GameManotazos::MostrarPrisa(float restante) {
    // The countdown shows once tAvisoSinAtaque seconds have gone by without a slap. With limits of
    // 10 and 4, for example, it would appear at 6 seconds left.
    const bool visible = restante <= tMaxSinAtaque - tAvisoSinAtaque && iniciado();
    for (int jugador : {1, 2}) {
        engine::Text* texto = (jugador == 1 ? txtPrisa1 : txtPrisa2).get();
        if (!texto) continue;
        const bool mostrar = visible && jugador == turnoAtacar;
        texto->gameObject().SetActive(mostrar);
        // Rounded up, so 2.3 seconds left reads 3, and 1 stays until the time is out.
        if (mostrar)
            texto->text = Translated("manotazos_prisa") + " " + std::to_string(static_cast<int>(std::ceil(restante)));
    }
}

// --- slaps and dodges ---------------------------------------------------------------------------------

void Ctrl_GameManotazos::AtaqueLanzado(bool esIA) {
    // Three gates: play is running, no slap is under way, and the pause after the last one is
    // over. puedoAtacar comes back later than ataqueLanzado clears.
    if (!iniciado() || ataqueLanzado || !puedoAtacar) return;
    puedoAtacar = false;
    ataqueLanzado = true;
    tSinAtaque = 0;
    MostrarPrisa(tMaxSinAtaque);
    if (engine::Animator* mano = AnimMano(turnoAtacar)) mano->SetTrigger(esIA ? "atacar_ia" : "atacar");
    // The CPU decides before the result coroutine starts, so that coroutine already finds
    // manoApartada set and does not wait out the window.
    if (turnoAtacar == 2 && controladoCPU) EsquivarIA();
    StartCoroutine(ComprobarResultadoAtaque(esIA));
}

void Ctrl_GameManotazos::EsquivarIA() {
    // A higher threshold means fewer dodges: at 60, for example, draws from 61 to 99 dodge, 39 in
    // 100. ManoApartada may still refuse if the hand is shackled or not yet recovered.
    if (engine::Random::Range(0, 100) > umbralEsquivarIA) ManoApartada();
}

void Ctrl_GameManotazos::ManoApartada() {
    // puedeApartar is lost to the shackle, while puedeApartar2 covers the recovery: it stays off
    // for tApartada plus tEsperaApartar, longer than the hand is away.
    if (!iniciado() || !puedeApartar || manoApartada || !puedeApartar2) return;
    PlayEffect(audioEsquivar);
    manoApartada = true;
    puedeApartar2 = false;
    if (engine::Animator* mano = AnimMano(defensor())) mano->SetTrigger("apartar");
    StartCoroutine(ComprobarResultadoApartar());
}

engine::Co Ctrl_GameManotazos::ComprobarResultadoApartar() {
    // Remembered because the turn may change during the wait, and a flinch must not be charged to
    // the new defender.
    const int turno = turnoAtacar;
    co_await engine::WaitForSeconds(tApartada);
    // No slap came while the hand was away, so it was a flinch and not a dodge.
    if (!ataqueLanzado && turno == turnoAtacar && !terminado()) AddGallina();
    manoApartada = false;
    ResetTriggerManos("apartar");
    co_await engine::WaitForSeconds(tEsperaApartar);
    puedeApartar2 = true;
}

engine::Co Ctrl_GameManotazos::ComprobarResultadoAtaque(bool esIA) {
    const int atacante = turnoAtacar;
    // A hand already away settles the slap at once. Otherwise the defender has tVentanaAtaque to
    // move, plus tExtraIA against the CPU, and what counts is whether the hand is away when the
    // wait ends.
    co_await engine::WaitForSeconds(manoApartada ? 0 : tVentanaAtaque + (esIA ? tExtraIA : 0));
    if (terminado()) co_return;
    if (manoApartada) {
        engine::Log::Info("Manotazo esquivado por el jugador ", defensor());
        PlayEffect(audioManotazoFail);
        if (aviso) aviso->ShowKey("manotazos_esquivado", ColorDe(defensor()));
        CambiarTurno();
    } else {
        engine::Log::Info("Manotazo del jugador ", atacante);
        PlayEffect(audioManotazo);
        // Play stops before the point is counted, so no touch can start another slap or dodge in
        // between.
        PararIntercambio();
        StartCoroutine(EsperarAddPunto());
        if (engine::GameObject* efecto = (atacante == 1 ? goParticulasMano2 : goParticulasMano1).get()) ui::Replay(*efecto);
        if (engine::Animator* mano = AnimMano(atacante == 1 ? 2 : 1)) mano->SetTrigger("aplastar");
        if (aviso) aviso->ShowKey("manotazos_golpe", ColorDe(atacante));
    }
    // Runs after a hit and a dodge alike; without it ataqueLanzado would stay set and nobody could
    // slap again.
    StartCoroutine(EsperarYDesactivarAtaque());
    // Clears triggers that were not used up, so that an old slap cannot play later.
    ResetTriggerManos("atacar");
    ResetTriggerManos("atacar_ia");
}

engine::Co Ctrl_GameManotazos::EsperarYDesactivarAtaque() {
    // Real-time waits go on even when game time is stopped. The slap flag falls first, which lets
    // the turn's clock run, and the right to slap returns after the second wait.
    co_await engine::WaitForSecondsRealtime(tDesactivarAtaque);
    ataqueLanzado = false;
    co_await engine::WaitForSecondsRealtime(tPermitirAtaque);
    puedoAtacar = true;
}

// --- points and turns -----------------------------------------------------------------------------------

engine::Co Ctrl_GameManotazos::EsperarAddPunto() {
    co_await engine::WaitForSeconds(tEsperaPunto);
    if (terminado()) co_return;
    // A hit does not change the turn, so turnoAtacar still names the player who struck.
    const Side anotador = LadoDe(turnoAtacar);
    if (puntos(anotador) < puntosMax) SumarPunto(anotador);
    // A point wipes the defender's flinches and takes off the shackle, though the attacker stays
    // the same.
    LimpiarEscapes();
    ActualizarGolpes();
    co_await engine::WaitForSeconds(tEsperaReanudar);
    ComprobarFinal();
}

void Ctrl_GameManotazos::ComprobarFinal() {
    if (PuntosArriba() >= puntosMax || PuntosAbajo() >= puntosMax) {
        MostrarPrisa(tMaxSinAtaque);
        Terminar();
        return;
    }
    // Nobody has reached puntosMax, so the same player attacks again.
    ReanudarIntercambio();
}

void Ctrl_GameManotazos::CambiarTurno() {
    PararIntercambio();
    turnoAtacar = turnoAtacar == 1 ? 2 : 1;
    if (animTurno) animTurno->SetInteger("turno", turnoAtacar);
    AnimTurnoAtacar(turnoAtacar);
    LimpiarEscapes();
    // The handle is emptied as well as stopped, since ReanudarIntercambio starts a new CPU
    // coroutine just when it is empty.
    if (ataquesIA) {
        StopCoroutine(ataquesIA);
        ataquesIA = {};
    }
    StartCoroutine(EsperarIniciado());
}

engine::Co Ctrl_GameManotazos::EsperarIniciado() {
    co_await engine::WaitForSeconds(tEsperaCambioTurno);
    // The match may have ended during the wait; ReanudarIntercambio checks that itself.
    ReanudarIntercambio();
}

void Ctrl_GameManotazos::LimpiarEscapes() {
    if (rondas1) rondas1->Reiniciar();
    if (rondas2) rondas2->Reiniciar();
    // Besides allowing dodges again, this makes a pending EsperarYBloquearMano give up before it
    // shows the shackle.
    puedeApartar = true;
    for (const auto& grillete : {goBloqueoManoTop, goBloqueoManoBot})
        if (grillete) grillete->SetActive(false);
    escapesCobardes = 0;
}

void Ctrl_GameManotazos::ActualizarGolpes() {
    const auto marcar = [this](const engine::Ref<engine::Renderer>& marca, Side golpeador) {
        if (!marca) return;
        engine::MaterialPropertyBlock block;
        // The renderer's current block is read first, so its other properties survive when it is
        // set again.
        marca->GetPropertyBlock(block);
        // The mark grows with the points scored: 2 of 5 would give 0.4. Without the casts the
        // integer division would give 0 until the last point.
        block.SetFloat("_alpha", static_cast<float>(puntos(golpeador)) / static_cast<float>(puntosMax));
        marca->SetPropertyBlock(block);
    };
    // Each mark shows the slaps its player has taken, hence the opponent's points.
    marcar(goGolpeP1, LadoDe(2));
    marcar(goGolpeP2, LadoDe(1));
}

// --- flinches -----------------------------------------------------------------------------------------

void Ctrl_GameManotazos::AddGallina() {
    escapesCobardes += 1;
    if (Ctrl_MarcadorSumo* tablero = (turnoAtacar == 1 ? rondas2 : rondas1).get()) tablero->SetResultado(false);
    ComprobarEscapesCobardes();
}

void Ctrl_GameManotazos::ComprobarEscapesCobardes() {
    // The limit itself is still allowed: with a maximum of 3, the fourth flinch brings the
    // shackle.
    if (escapesCobardes <= maxEscapesCobardes) return;
    // Dodging is barred at once; the shackle's picture and sound follow after tEsperaGrillete.
    puedeApartar = false;
    StartCoroutine(EsperarYBloquearMano());
}

engine::Co Ctrl_GameManotazos::EsperarYBloquearMano() {
    const int turno = turnoAtacar;
    co_await engine::WaitForSecondsRealtime(tEsperaGrillete);
    if (puedeApartar || turno != turnoAtacar || terminado()) co_return;  // a point or a new turn came first
    PlayEffect(audioGrillete);
    if (engine::GameObject* grillete = (turnoAtacar == 1 ? goBloqueoManoBot : goBloqueoManoTop).get())
        grillete->SetActive(true);
}

// --- helpers ------------------------------------------------------------------------------------------

engine::GameObject* Ctrl_GameManotazos::Mano(int jugador) const {
    return (jugador == 1 ? goManoTop : goManoBot).get();
}

engine::Animator* Ctrl_GameManotazos::AnimMano(int jugador) const {
    engine::GameObject* mano = Mano(jugador);
    // Null when the hand or its animator is missing, so callers test the result before using it.
    return mano ? mano->GetComponent<engine::Animator>() : nullptr;
}

void Ctrl_GameManotazos::ResetTriggerManos(const char* trigger) {
    for (int jugador : {1, 2})
        if (engine::Animator* mano = AnimMano(jugador)) mano->ResetTrigger(trigger);
}

nlohmann::json Ctrl_GameManotazos::DumpSection() const {
    nlohmann::json section = MatchController::DumpSection();
    section["turnoAtacar"] = turnoAtacar;
    section["attacker"] = turnoAtacar == 1 ? "top" : "bottom";
    section["escapesCobardes"] = escapesCobardes;
    // True from the moment dodging is barred, which is a little before the shackle is seen.
    section["shackled"] = !puedeApartar;
    section["ataqueLanzado"] = ataqueLanzado;
    section["manoApartada"] = manoApartada;
    section["controladoCPU"] = controladoCPU;
    section["secondsWithoutSlap"] = tSinAtaque;
    return section;
}

}  // namespace duo
