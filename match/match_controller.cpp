#include "match/match_controller.hpp"

#include "frame/game_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/settings_store.hpp"
#include "match/ctrl_cuenta_atras.hpp"
#include "match/ctrl_pausa.hpp"
#include "frame/ctrl_tutorial.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"

namespace duo {

std::string MatchController::tituloJuego() const { return Ctrl_Tutorial::TituloJuego(juego()); }

bool MatchController::solo() const { return GameManager::Instance && GameManager::Instance->modoJuegoAct == ModoJuego::Solo; }

void MatchController::Start() {
    if (GameManager::Instance) GameManager::Instance->juegoAct = juego();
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
    if (engine::Settings().GetInt(tituloJuego(), 0) == 1) {
        TutorialVisto();
        return;
    }
    engine::Ref<MatchController> self(*this);
    GameManager::Instance->MostrarTutorial(juego(), [self] {
        if (self) self->TutorialVisto();
    });
}

void MatchController::TutorialVisto() {
    if (audio_cancion && AudioManager::Instance) {
        asMusica = AudioManager::Instance->PlaySound(audio_cancion, 1, true);
        if (engine::AudioSource* tune = asMusica.get()) tune->loop = true;
    }
    MostrarCuentaAtras();
}

void MatchController::MostrarCuentaAtras() {
    if (Ctrl_CuentaAtras* countdown = ctrlCuentaAtras.get()) {
        // Off and on again, so its animation plays from the start even if it was still showing.
        countdown->gameObject().SetActive(false);
        countdown->gameObject().SetActive(true);
    }
}

void MatchController::Iniciar() {
    iniciado = true;
    comenzado_ = true;
    IniciarJuego();
}

void MatchController::Pausar(bool pausado) { iniciado = !pausado && comenzado_ && !terminado_; }

void MatchController::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && vPausa) vPausa->ClickPausa();
    ActualizarPartida();
}

void MatchController::OnApplicationPause(bool paused) {
    if (paused && vPausa && !vPausa->pausado && !terminado_) vPausa->ClickPausa();
}

void MatchController::DetenerMusica(bool stopMusicChannel) {
    if (engine::AudioSource* tune = asMusica.get()) tune->Stop();
    if (stopMusicChannel && AudioManager::Instance) AudioManager::Instance->StopMusic(true);
}

void MatchController::Terminar(int puntosArriba, int puntosAbajo, const std::string& winnerText, bool requireRunning) {
    if (terminado_ || (requireRunning && !iniciado)) return;
    terminado_ = true;
    iniciado = false;
    if (Ctrl_VentanaFinJuego* window = ventanaFin.get())
        window->SetResultado(tituloJuego(), GameManager::Instance->Icono(juego()), winnerText, puntosArriba, puntosAbajo);
    StartCoroutine(EsperarYTerminar());
}

engine::Co MatchController::EsperarYTerminar() {
    co_await engine::WaitForSeconds(1.5f);
    if (Ctrl_VentanaFinJuego* window = ventanaFin.get()) window->gameObject().SetActive(true);
}

nlohmann::json MatchController::DumpSection() const {
    const auto active = [](const auto& ref) { return ref && ref->gameObject().activeSelf(); };
    return {{"iniciado", iniciado},
            {"countdownActive", active(ctrlCuentaAtras)},
            {"paused", vPausa && vPausa->pausado},
            {"endWindowActive", active(ventanaFin)},
            {"top", PuntosArriba()},
            {"bottom", PuntosAbajo()}};
}

}  // namespace duo
