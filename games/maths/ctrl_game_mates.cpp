/*
 * Runs a button race over maths statements that may be true or false. One coroutine, Rondas, opens
 * a statement, waits for a press or the end of the time, then shows the verdict and scores, until
 * a side has enough points. Presses arrive from outside that coroutine, from a button or from the
 * computer's own coroutine, and both go through ClickEjercicioCorrecto. The two sides meet in
 * shared fields: abierto_ says whether a press counts, while pulsador_ and aciertoPulsado_ carry
 * the accepted press back to the loop.
 */
#include "games/maths/ctrl_game_mates.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/text.hpp"
#include "frame/palette.hpp"
#include "frame/ui_kit.hpp"
#include "games/maths/ejercicio_mates.hpp"
#include "games/maths/mates_look.hpp"

namespace duo {

namespace {

// Sums of frame times that land on a whole time count as reaching it.
constexpr float kToleranciaReloj = 1e-4f;

// The helpers here skip an empty reference, so a marker that was not assigned is simply not shown.
void Activar(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Mostrar(const engine::Ref<engine::GameObject>& object) {
    if (object) ui::Replay(*object);
}

}  // namespace

void Ctrl_GameMates::Preparar() {
    ActualizarPuntos();
    MostrarPizarras(EstadoPizarra::Neutral, EstadoPizarra::Neutral);
    // The buttons stay off until IniciarRonda opens the first statement.
    Botones(false);
    for (const auto& text : lTxtEjercicio)
        if (text) text->gameObject().SetActive(false);
    Activar(goAcierto, false);
    Activar(goFallo, false);
    Ocultar(lAciertos);
    Ocultar(lFallos);
    Ocultar(lPulsados);
}

void Ctrl_GameMates::IniciarJuego() {
    modoCPU = solo();
    DetenerJuego();  // play runs, but no statement is open yet
    // A repeated call refreshes modoCPU and stops play, but leaves the running loop alone.
    if (rondas_) return;
    rondas_ = true;
    StartCoroutine(Rondas());
}

engine::Co Ctrl_GameMates::Rondas() {
    while (!terminado()) {
        co_await IniciarRonda();
        // The pause after a timeout has already run inside IniciarRonda, so the next statement
        // opens tTrasTiempo + tEsperaRonda after the close: 1.5 s with the defaults.
        if (pulsador_ == 0) continue;  // timed out
        co_await SecuenciaResultado(pulsador_, aciertoPulsado_);
        // Leaving here skips EsperarPasarRonda, which is what clears the verdict and the markers,
        // so they stay up at the end of the match.
        if (ComprobarFinPartida()) co_return;
        co_await EsperarPasarRonda();
    }
}

engine::Co Ctrl_GameMates::IniciarRonda() {
    co_await engine::WaitForSeconds(tEsperaRonda);
    PlayEffect(audio_nuevaRonda);
    const mates::Ejercicio ejercicio = mates::RecalcularEjercicio();
    sEjercicio = ejercicio.texto;
    ejercicioCorrecto = ejercicio.correcto;
    engine::Log::Info("Ejercicio ", sEjercicio, ejercicioCorrecto ? " (correcto)" : " (incorrecto)");
    // Only the boards get the typographic form; sEjercicio keeps the plain one for the log and the
    // dump.
    const std::string pizarra = mates::TextoPizarra(sEjercicio);
    for (const auto& text : lTxtEjercicio)
        if (text) {
            text->text = pizarra;
            ui::Replay(text->gameObject());
        }
    // The number goes up before TurnoCPU receives it, so the computer's turn carries the number of
    // this very statement. pulsador_ is reset before the statement opens, because a 0 left at the
    // close is how Rondas recognises a timeout.
    ++ronda_;
    pulsador_ = 0;
    abierto_ = true;
    tApertura_ = engine::Time::time();
    Botones(true);
    ReanudarJuego();
    ActualizarTiempo();
    if (modoCPU) StartCoroutine(TurnoCPU(ronda_));

    while (abierto_ && engine::Time::time() - tApertura_ < tPregunta - kToleranciaReloj) co_await engine::NextFrame();
    // ClickEjercicioCorrecto has by then stopped play, switched off the buttons and hidden the
    // bar, so only the timeout has that work left to do.
    if (!abierto_) co_return;  // a press closed it
    // Closed before ActualizarTiempo runs: tiempoRestante answers 0 for a closed statement, and
    // that hides the bar.
    abierto_ = false;
    DetenerJuego();
    Botones(false);
    ActualizarTiempo();
    PlayEffect(audio_nuevaRonda);
    for (const auto& anim : lAnimEjercicio)
        if (anim) anim->SetTrigger("ocultar");
    co_await engine::WaitForSeconds(tTrasTiempo);
}

void Ctrl_GameMates::ClickEjercicio(int iJugador) { ClickEjercicioCorrecto(iJugador, false); }

void Ctrl_GameMates::ClickEjercicioCorrecto(int iJugador, bool cpu) {
    // The first accepted press clears abierto_, so a second one in the same frame is dropped here
    // and cannot replace pulsador_.
    if (!iniciado() || !abierto_) return;
    // Also keeps the index iJugador - 1 below within the two-element arrays.
    if (iJugador != 1 && iJugador != 2) return;
    if (iJugador == 2 && modoCPU && !cpu) return;
    engine::Log::Info("Pulsa el jugador ", iJugador, cpu ? " (CPU)" : "");
    pulsador_ = iJugador;
    // Copied now because the verdict comes tJuicio later and must rest on the statement that was
    // pressed.
    aciertoPulsado_ = ejercicioCorrecto;
    abierto_ = false;
    DetenerJuego();
    Botones(false);
    ActualizarTiempo();
    const EstadoPizarra pulsado = iJugador == 1 ? EstadoPizarra::PulsadoP1 : EstadoPizarra::PulsadoP2;
    // Both boards take the presser's picture, so each player sees who was first.
    MostrarPizarras(pulsado, pulsado);
    Mostrar(lPulsados[static_cast<std::size_t>(iJugador - 1)]);
    PlayEffect(audio_pulsado);
}

engine::Co Ctrl_GameMates::SecuenciaResultado(int iJugador, bool acierto) {
    co_await engine::WaitForSeconds(tJuicio);
    for (const auto& text : lTxtEjercicio)
        if (text) text->gameObject().SetActive(false);
    // 3 - iJugador swaps 1 and 2: a wrong press by player 1 gives the point to player 2.
    const int ganador = acierto ? iJugador : 3 - iJugador;
    PlayEffect(acierto ? audio_acierto : audio_fallo);
    Mostrar(acierto ? goAcierto : goFallo);
    SumarPunto(ganador == 1 ? Side::Bottom : Side::Top);
    MostrarPizarras(ganador == 1 ? EstadoPizarra::Punto : EstadoPizarra::Neutral,
                    ganador == 2 ? EstadoPizarra::Punto : EstadoPizarra::Neutral);
    Mostrar(lDestellos[static_cast<std::size_t>(ganador - 1)]);
    Mostrar(lAciertos[static_cast<std::size_t>(ganador - 1)]);
    // 2 - ganador is the loser's index: winner 1 gives index 1 (player 2), winner 2 gives index 0
    // (player 1).
    Mostrar(lFallos[static_cast<std::size_t>(2 - ganador)]);
}

engine::Co Ctrl_GameMates::EsperarPasarRonda() {
    co_await engine::WaitForSeconds(tMostrarResultado);
    MostrarPizarras(EstadoPizarra::Neutral, EstadoPizarra::Neutral);
    Activar(goAcierto, false);
    Activar(goFallo, false);
    // The score board is left as it was during the verdict and catches up here, as the markers
    // clear.
    ActualizarPuntos();
    Ocultar(lAciertos);
    Ocultar(lFallos);
    Ocultar(lPulsados);
    co_await engine::WaitForSeconds(tEntreRondas);
}

// Rondas calls this right after each verdict, and a true answer is what ends its loop.
bool Ctrl_GameMates::ComprobarFinPartida() {
    if (PuntosArriba() < numPuntos && PuntosAbajo() < numPuntos) return false;
    ActualizarPuntos();
    DetenerMusica(true);
    Terminar();
    return true;
}

void Ctrl_GameMates::ActualizarPuntos() {
    if (txtPuntosRojos) txtPuntosRojos->text = std::to_string(PuntosAbajo());
    if (txtPuntosAzules) txtPuntosAzules->text = std::to_string(PuntosArriba());
    for (std::size_t lado = 0; lado < lFichas.size(); ++lado) {
        const int puntos = lado == 0 ? PuntosAbajo() : PuntosArriba();
        const engine::Color lleno = lado == 0 ? palette::kBottom : palette::kTop;
        // Pips fill from index 0: with 3 points, pips 0, 1 and 2 take the side's colour and the
        // rest the empty one. Points beyond the last pip show only in the text.
        for (std::size_t i = 0; i < lFichas[lado].size(); ++i)
            if (engine::Image* ficha = lFichas[lado][i].get())
                ficha->color = static_cast<int>(i) < puntos ? lleno : colorFichaVacia;
    }
}

engine::Co Ctrl_GameMates::TurnoCPU(int ronda) {
    const int k = engine::Random::Range(0, 100);
    // One draw from 0 to 99 decides. With the defaults a true statement is left alone for k from 0
    // to 15 and pressed in 84 % of cases; a false one is pressed for k from 0 to 19, which is 20
    // %.
    if (ejercicioCorrecto ? k < probNoPulsaCorrecto : k >= probPulsaFalso) co_return;
    co_await engine::WaitForSeconds(tCpuMin);
    const int pasos = engine::Random::Range(0, numPasosCpu);
    if (pasos > 0) co_await engine::WaitForSeconds(tPasoCpu * static_cast<float>(pasos));
    // A wait may end in the frame a pause began: the press waits for the resume.
    while (pausado()) co_await engine::NextFrame();
    // The number check drops a turn whose statement has given way to a newer one; if it has closed
    // with no successor yet, the abierto_ test in ClickEjercicioCorrecto drops the press.
    if (ronda == ronda_) ClickEjercicioCorrecto(2, true);
}

float Ctrl_GameMates::tiempoRestante() const {
    if (!abierto_) return 0;
    // Clamped because a frame may land past the end of the time before the round loop closes the
    // statement.
    return std::max(0.0f, tPregunta - (engine::Time::time() - tApertura_));
}

void Ctrl_GameMates::ActualizarPartida() { ActualizarTiempo(); }

void Ctrl_GameMates::ActualizarTiempo() {
    engine::Image* barra = imgTiempo.get();
    if (!barra) return;
    // A tPregunta of 0 gives an empty bar instead of a division by zero.
    const float parte = tPregunta > 0 ? tiempoRestante() / tPregunta : 0;
    barra->gameObject().SetActive(parte > 0);
    barra->size.x = anchoTiempo * parte;
    // The limits are exclusive: with 2.5 of 5 s left, parte is 0.5, the bar is 380 of 760 wide and
    // already has the middle colour.
    barra->color = parte > 0.5f ? mates::look::kTiempoLleno : parte > 0.2f ? mates::look::kTiempoMedio : mates::look::kTiempoFin;
}

// The enum's value is the index into lSprites, so the order of the states and of the pictures must
// change together.
void Ctrl_GameMates::MostrarPizarras(EstadoPizarra abajo, EstadoPizarra arriba) {
    const EstadoPizarra estados[2] = {abajo, arriba};
    for (std::size_t i = 0; i < lImgsPizarra.size(); ++i)
        if (engine::RawImage* pizarra = lImgsPizarra[i].get()) pizarra->texture = lSprites[static_cast<std::size_t>(estados[i])];
}

void Ctrl_GameMates::Botones(bool interactuables) {
    for (const auto& boton : {botP1, botP2}) {
        if (!boton) continue;
        boton->interactable = interactuables;
        // The dimming needs a CanvasGroup on the button; without one, only interactable changes.
        if (auto* group = boton->GetComponent<engine::CanvasGroup>()) group->alpha = interactuables ? 1 : mates::look::kAlphaBotonApagado;
    }
}

void Ctrl_GameMates::Ocultar(const std::array<engine::Ref<engine::GameObject>, 2>& marcas) {
    for (const auto& marca : marcas) Activar(marca, false);
}

nlohmann::json Ctrl_GameMates::DumpSection() const {
    // Adds to the base class's section. Between rounds "ejercicio" and "correcto" still hold the
    // last statement, so they describe a live one only when "abierto" is true.
    nlohmann::json dump = MatchController::DumpSection();
    dump["ejercicio"] = sEjercicio;
    dump["correcto"] = ejercicioCorrecto;
    dump["abierto"] = abierto_;
    dump["ronda"] = ronda_;
    dump["tiempoRestante"] = tiempoRestante();
    dump["modoCPU"] = modoCPU;
    return dump;
}

}  // namespace duo
