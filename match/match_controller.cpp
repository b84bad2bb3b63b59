/*
 * Runs a match as a stored phase, a separate pause flag and a score. Start hands Iniciar to the
 * countdown and Pausar to the pause window; those two and the game's own stops then drive the
 * phase. Because fase() lays the pause over fase_, the phase can move on behind the pause window.
 * The callbacks hold a Ref and test it, so one that comes after the controller is gone does
 * nothing.
 */
#include "match/match_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/settings_store.hpp"
#include "engine/ui/text.hpp"
#include "frame/game_manager.hpp"
#include "frame/game_registry.hpp"
#include "frame/ui_kit.hpp"
#include "match/ctrl_cuenta_atras.hpp"
#include "match/ctrl_pausa.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"

namespace duo {

std::string MatchController::tituloJuego() const { return TituloJuego(juego()); }

bool MatchController::solo() const { return GameManager::Instance && GameManager::Instance->modoJuegoAct == ModoJuego::Solo; }

// Reads fase_ rather than fase(), so an open pause window doesn't change the answer.
bool MatchController::SePuedePausar() const { return fase_ != MatchPhase::Preparing && fase_ != MatchPhase::Over; }

void MatchController::Start() {
    if (GameManager::Instance) GameManager::Instance->juegoAct = juego();
    // Has to come before the tutorial check, which can run straight on into the countdown within
    // this call.
    Preparar();
    engine::Ref<MatchController> self(*this);
    if (ctrlCuentaAtras) ctrlCuentaAtras->callbackIniciar = [self] {
        if (self) self->Iniciar();
    };
    if (vPausa) vPausa->callBackPausar = [self](bool pausado) {
        if (self) self->Pausar(pausado);
    };
    ComprobarTutorialVisto();
}

void MatchController::ComprobarTutorialVisto() {
    if (engine::Settings().GetInt(tituloJuego(), 0) == 1 || !GameManager::Instance) {
        TutorialVisto();
        return;
    }
    engine::Ref<MatchController> self(*this);
    GameManager::Instance->MostrarTutorial(juego(), [self] {
        if (self) self->TutorialVisto();
    });
}

void MatchController::TutorialVisto() {
    if (audio_cancion) asMusica = PlayTune(audio_cancion);
    MostrarCuentaAtras();
}

// Over is final: a wait or countdown that ends late can't revive the match.
void MatchController::CambiarFase(MatchPhase fase) {
    if (fase_ != MatchPhase::Over) fase_ = fase;
}

void MatchController::MostrarCuentaAtras() {
    if (terminado()) return;
    CambiarFase(MatchPhase::Countdown);
    if (Ctrl_CuentaAtras* countdown = ctrlCuentaAtras.get()) ui::Replay(countdown->gameObject());
}

void MatchController::Iniciar() {
    // A countdown's end that arrives in another phase, such as after Terminar, is dropped.
    if (fase_ != MatchPhase::Countdown) return;
    CambiarFase(MatchPhase::Playing);
    IniciarJuego();
}

void MatchController::DetenerJuego() { CambiarFase(MatchPhase::BetweenPoints); }

void MatchController::ReanudarJuego() { CambiarFase(MatchPhase::Playing); }

void MatchController::Pausar(bool pausado) { pausado_ = pausado; }

void MatchController::ClickPausa() {
    // Testing pausado first lets an open window be closed even if the match ended behind it.
    if (vPausa && (vPausa->pausado || SePuedePausar())) vPausa->ClickPausa();
}

void MatchController::Update() {
    // While a lesson shows, Escape is the lesson's (it closes it).
    const bool leccion = GameManager::Instance && GameManager::Instance->TutorialAbierto();
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !leccion) ClickPausa();
    ActualizarPartida();
}

void MatchController::OnApplicationPause(bool paused) {
    // ClickPausa toggles, so without the pausado_ test a match already paused would resume on
    // going to the background.
    if (paused && !pausado_) ClickPausa();
}

void MatchController::DetenerMusica(bool stopMusicChannel) {
    if (engine::AudioSource* tune = asMusica.get()) tune->Stop();
    if (stopMusicChannel && AudioManager::Instance) AudioManager::Instance->StopMusic(true);
}

void MatchController::SetPuntos(Side side, int valor) {
    puntos_[Index(side)] = valor;
    if (engine::Text* label = etiquetas_[Index(side)].get()) label->text = std::to_string(valor);
}

// Writes the current points at once, so a label bound late is right before the next change.
void MatchController::MostrarPuntos(Side side, engine::Text& label) {
    etiquetas_[Index(side)] = label;
    label.text = std::to_string(puntos(side));
}

void MatchController::Terminar(Desenlace desenlace) {
    if (terminado()) return;
    // Set before the result is handed over, so a second call returns above and the first result
    // stands.
    fase_ = MatchPhase::Over;
    if (Ctrl_VentanaFinJuego* window = ventanaFin.get()) {
        window->desenlace = desenlace;
        window->SetResultado(tituloJuego(), GameManager::Instance ? GameManager::Instance->Icono(juego()) : nullptr,
                             PuntosArriba(), PuntosAbajo());
    }
    StartCoroutine(EsperarYTerminar());
}

engine::Co MatchController::EsperarYTerminar() {
    // A time scale of 0 holds this wait, so a match that ends behind the pause window shows its
    // result only after resuming.
    co_await engine::WaitForSeconds(tEsperaFin);
    if (Ctrl_VentanaFinJuego* window = ventanaFin.get()) window->gameObject().SetActive(true);
}

nlohmann::json MatchController::DumpSection() const {
    // Indexed by the value of MatchPhase, so the names must keep the enum's order.
    static constexpr const char* kFases[] = {"preparing", "countdown", "playing", "betweenPoints", "paused", "over"};
    const auto active = [](const auto& ref) { return ref && ref->gameObject().activeSelf(); };
    return {{"iniciado", iniciado()},
            {"phase", kFases[static_cast<int>(fase())]},
            {"countdownActive", active(ctrlCuentaAtras)},
            {"paused", pausado_},
            {"endWindowActive", active(ventanaFin)},
            {"top", PuntosArriba()},
            {"bottom", PuntosAbajo()}};
}

}  // namespace duo
