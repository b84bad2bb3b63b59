/*
 * Runs the duel round by round. IniciarRonda queues decoys with the signal last, and a coroutine
 * shows them one at a time until somebody shoots or the signal expires. DisparoJugador closes the
 * round and returns a verdict; the gunslinger answers with ComprobarTerminar after a hit or
 * FalloJugador after a foul, and both lead either to Terminar or to a reset and a new countdown.
 * ronda_, rondaAbierta_ and disparoValido hold the round's state, and the round number lets a
 * coroutine notice that its round is over.
 */
#include "games/duel/ctrl_game_duel.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/text.hpp"
#include "frame/game_manager.hpp"
#include "frame/ui_kit.hpp"
#include "games/duel/ctrl_duelo_tirador.hpp"
#include "games/duel/duel_words.hpp"
#include "games/sumo/ctrl_marcador_sumo.hpp"

namespace duo {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Any number other than 1 gives the bottom gunslinger; the answer may be null, and callers test
// it.
Ctrl_DueloTirador* Ctrl_GameDuel::Tirador(int numJugador) const {
    return (numJugador == 1 ? tirador1 : tirador2).get();
}

void Ctrl_GameDuel::Preparar() {
    OcultarTexto();
    OcultarFaltas();
    AnimarRadios();
    LeerPalabras();
}

void Ctrl_GameDuel::TutorialVisto() {
    asMusica = PlayTune(audio_fondo, volumenFondo);
    MatchController::TutorialVisto();
}

void Ctrl_GameDuel::IniciarJuego() { IniciarRonda(); }

// The order matters: the decoys are chosen with the signal word at hand, and the size is worked
// out from both. One size for all of them keeps the letters from changing between a decoy and the
// signal.
void Ctrl_GameDuel::LeerPalabras() {
    palabraDisparar_ = duel::PalabraSenal(Translated("disparo"));
    aPalabrasFake_ = duel::PalabrasFalsas(Translated("parecido_disparo"), palabraDisparar_);
    const float tam = duel::TamLetraComun(palabraDisparar_, aPalabrasFake_, anchoPalabra, tamLetraMax);
    for (const auto& txt : {txtP1, txtP2})
        if (txt) txt->fontSize = tam;
}

void Ctrl_GameDuel::IniciarRonda() {
    lPalabras.clear();
    // The upper bound is exclusive, so 0 to 3 decoys come before the signal. A draw of 2 makes a
    // queue of three words.
    const int count = engine::Random::Range(0, 4);
    LeerPalabras();  // the language may have changed since the last round
    // Drawn with repetition, so a decoy may appear twice in a round. The decoy list must not be
    // empty when count is above 0.
    for (int i = 0; i < count; ++i)
        lPalabras.push_back(aPalabrasFake_[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(aPalabrasFake_.size())))]);
    lPalabras.push_back(palabraDisparar_);
    disparoValido = false;
    // Raised before the coroutine receives it; anything still waiting from an earlier round holds
    // a lower number.
    ronda_ += 1;
    rondaAbierta_ = true;
    // Two chains would both take words from lPalabras, so the old one must stop before the new one
    // starts.
    StopCoroutine(cadenaPalabras_);
    cadenaPalabras_ = StartCoroutine(EsperarYCambiarTexto(ronda_));
    AnimarRadios();
}

engine::Co Ctrl_GameDuel::EsperarYCambiarTexto(int ronda) {
    while (!lPalabras.empty()) {
        co_await engine::WaitForSeconds(engine::Random::Range(tHuecoMin, tHuecoMax));
        // A shot may have closed the round during the gap; without this test the next word would
        // appear after the verdict.
        if (!RondaAbierta(ronda)) co_return;
        CambiarTexto();
        // Leaves the signal on display: going on would hide it after tPalabraFalsa, like a decoy.
        if (disparoValido) break;
        co_await engine::WaitForSeconds(tPalabraFalsa);
        OcultarTexto();
    }
    co_await engine::WaitForSeconds(tSenalMax);
    // Reached with the round still open only when nobody shot within tSenalMax of the signal.
    if (RondaAbierta(ronda)) AnularRonda();
}

void Ctrl_GameDuel::CambiarTexto() {
    if (lPalabras.empty()) return;
    const std::string palabra = lPalabras.front();
    lPalabras.erase(lPalabras.begin());
    for (const auto& txt : {txtP1, txtP2})
        if (txt) txt->text = palabra;
    for (const auto& display : {animTxt1, animTxt2})
        if (display) ui::Replay(*display);
    // The word shown has already left the queue, so an empty queue means it was the signal. With
    // three words queued, the first two leave 2 and 1 behind and stay false; the third leaves 0.
    disparoValido = lPalabras.empty();
    // Must follow the line above, since the computer reacts differently to a signal and a decoy.
    if (Ctrl_DueloTirador* cpu = tirador1.get(); cpu && cpu->controladoCPU) cpu->SImularIA(disparoValido);
    PlayEffect(audio_palabra);
}

void Ctrl_GameDuel::OcultarTexto() {
    SetActive(animTxt1, false);
    SetActive(animTxt2, false);
}

void Ctrl_GameDuel::OcultarFaltas() {
    SetActive(goFalta1, false);
    SetActive(goFalta2, false);
}

void Ctrl_GameDuel::AnimarRadios() {
    for (const auto& radio : {radioAnim1, radioAnim2})
        if (radio) radio->SetTrigger("anim0");
}

ResultadoDisparo Ctrl_GameDuel::DisparoJugador(int iJugador) {
    if (!PuedeDisparar(ronda_)) return ResultadoDisparo::Ignorado;
    // Closed before any effect of the shot, so that a round yields one verdict even if both
    // players fire in the same frame.
    rondaAbierta_ = false;
    // Copied before the flag is cleared; the branches below and the returned verdict depend on it.
    const bool acierto = disparoValido;
    disparoValido = false;
    DetenerJuego();
    engine::Log::Info("Disparo jugador ", iJugador, acierto ? ": acierto" : ": falta");
    if (acierto) {
        if (Ctrl_DueloTirador* otro = Tirador(iJugador == 1 ? 2 : 1)) otro->Mareado();
        // A hit wipes the fouls of both players, so one earlier foul does not count towards the
        // limit after a point.
        for (Ctrl_DueloTirador* tirador : {tirador1.get(), tirador2.get()})
            if (tirador) {
                tirador->fallos = 0;
                if (tirador->marcador) tirador->marcador->Reiniciar();
            }
        MantenerMareo(PlayTune(audio_mareo, volumenMareo));
    }
    PlayEffect(audio_tiro);
    return acierto ? ResultadoDisparo::Acierto : ResultadoDisparo::Falta;
}

void Ctrl_GameDuel::MantenerMareo(SourceRef loop) {
    // Stops the loop already held before its reference is overwritten; otherwise it could play on
    // with nothing left to stop it.
    CallarMareo();
    asMareo = std::move(loop);
}

// Does nothing audible when no loop is held, so callers need not ask first. Clearing the reference
// also turns dizzyLoop false in the dump.
void Ctrl_GameDuel::CallarMareo() {
    if (engine::AudioSource* mareo = asMareo.get()) mareo->Stop();
    asMareo = {};
}

void Ctrl_GameDuel::FalloJugador(int numJugador, bool doble) { StartCoroutine(EsperarYFallo(numJugador, doble)); }

engine::Co Ctrl_GameDuel::EsperarYFallo(int numJugador, bool doble) {
    co_await engine::WaitForSecondsRealtime(0.5f);
    PlayEffect(audio_falta);
    if (const auto& falta = numJugador == 1 ? goFalta1 : goFalta2) ui::Replay(*falta);
    co_await engine::WaitForSecondsRealtime(1);
    Ctrl_DueloTirador* infractor = Tirador(numJugador);
    if (infractor && infractor->marcador) infractor->marcador->SetResultado(false);
    co_await engine::WaitForSecondsRealtime(2);
    OcultarFaltas();
    // At the foul limit both players are reset and the opponent gets the point. It has to be added
    // before ComprobarTerminar, or a winning point would not end the match here.
    if (doble) {
        for (Ctrl_DueloTirador* tirador : {tirador1.get(), tirador2.get()})
            if (tirador) {
                tirador->Reiniciar();
                tirador->fallos = 0;
                if (tirador->marcador) tirador->marcador->Reiniciar();
            }
        if (Ctrl_DueloTirador* otro = Tirador(numJugador == 1 ? 2 : 1)) otro->AddPunto();
    }
    ComprobarTerminar(true);
}

void Ctrl_GameDuel::ComprobarTerminar(bool desdeFallo) {
    if (terminado()) return;
    // The match goes on only while both sides are below maxPuntos; reaching it on either side is
    // enough to end.
    if (PuntosArriba() < maxPuntos && PuntosAbajo() < maxPuntos) {
        StartCoroutine(EsperarYReiniciar(desdeFallo));
        return;
    }
    Terminar();
    // The end does not cut the dizzy loop short: it plays for another tEsperaFin seconds of scaled
    // time.
    StartCoroutine(EsperarYCallarMareo());
}

// Ends a round nobody answered, with no point and no foul, then takes the same pause as after a
// foul.
void Ctrl_GameDuel::AnularRonda() {
    engine::Log::Info("Ronda sin disparo");
    rondaAbierta_ = false;
    disparoValido = false;
    DetenerJuego();
    StartCoroutine(EsperarYReiniciar(true));
}

engine::Co Ctrl_GameDuel::EsperarYReiniciar(bool desdeFallo) {
    co_await engine::WaitForSecondsRealtime(desdeFallo ? tEsperaFalta : tEsperaAcierto);
    // The match may have ended during the wait, and then no countdown must start.
    if (terminado()) co_return;
    CallarMareo();
    OcultarTexto();
    // After a shot on a decoy the word chain may still be waiting; it is stopped here, before the
    // countdown.
    StopCoroutine(cadenaPalabras_);
    MostrarCuentaAtras();
    AnimarRadios();
    for (Ctrl_DueloTirador* tirador : {tirador1.get(), tirador2.get()})
        if (tirador) tirador->Reiniciar();
}

engine::Co Ctrl_GameDuel::EsperarYCallarMareo() {
    // Scaled time, unlike the waits between rounds, so a pause holds this one.
    co_await engine::WaitForSeconds(tEsperaFin);
    CallarMareo();
}

nlohmann::json Ctrl_GameDuel::DumpSection() const {
    nlohmann::json dump = MatchController::DumpSection();
    const auto shows = [](const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); };
    dump["round"] = ronda_;
    dump["roundOpen"] = rondaAbierta_;
    // Hiding a word leaves its text in txtP2, so the display's active state decides whether a word
    // is reported.
    dump["word"] = shows(animTxt2) && txtP2 ? txtP2->text : "";
    dump["signalShowing"] = disparoValido;
    dump["foulSignTop"] = shows(goFalta1);
    dump["foulSignBottom"] = shows(goFalta2);
    for (const auto& [nombre, tirador] : {std::pair{"Top", tirador1.get()}, std::pair{"Bottom", tirador2.get()}})
        if (tirador) dump[std::string("fouls") + nombre] = tirador->fallos;
    dump["dizzyLoop"] = static_cast<bool>(asMareo);
    return dump;
}

}  // namespace duo
