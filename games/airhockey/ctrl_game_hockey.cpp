#include "games/airhockey/ctrl_game_hockey.hpp"

#include "frame/game_manager.hpp"
#include "frame/palette.hpp"
#include "audio/audio_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"
#include "games/airhockey/ctrl_hockey_player.hpp"
#include "games/airhockey/ctrl_hockey_puck.hpp"
#include "match/ctrl_pausa.hpp"

namespace duo {

namespace {

constexpr float kToleranciaReloj = 1e-4f;

void Play(const engine::AudioClipRef& clip) {
    if (clip && AudioManager::Instance) AudioManager::Instance->PlaySound(clip, 1, true);
}

}  // namespace

void Ctrl_GameHockey::Preparar() {
    ActualizarPuntos();
    Reiniciar(engine::Random::Range(1, 3), true);
    if (puck) puck->gameObject().SetActive(false);
}

void Ctrl_GameHockey::IniciarJuego() {
    // The puck goes back on the table at once; the mallets wait for EsperarYInicio.
    iniciado = false;
    if (puck) puck->gameObject().SetActive(true);
    ladoPosesion = 0;
    StartCoroutine(EsperarYInicio());
}

engine::Co Ctrl_GameHockey::EsperarYInicio() {
    co_await engine::WaitForSecondsRealtime(0.3f);
    Play(audioInicio);
    co_await engine::WaitForSecondsRealtime(0.2f);
    if (!(vPausa && vPausa->pausado)) iniciado = true;
}

void Ctrl_GameHockey::ActualizarPartida() {
    if (!iniciado || !puck || !puck->gameObject().activeSelf()) return;
    const int lado = LadoDelDisco();
    if (lado != ladoPosesion) {
        ladoPosesion = lado;
        tPosesion = 0;
        return;
    }
    tPosesion += engine::Time::deltaTime();
    if (tPosesion > tPosesionMax) CambioPosesion(lado);
}

int Ctrl_GameHockey::LadoDelDisco() const {
    const float centro = imgCentro ? imgCentro->transform().position().y : 0;
    return puck->transform().position().y >= centro ? 1 : 2;
}

void Ctrl_GameHockey::CambioPosesion(int lado) {
    engine::Log::Info("Cambio de posesion, lado ", lado);
    iniciado = false;
    puck->gameObject().SetActive(false);
    Play(audioCambio);
    MostrarAviso("hockey_cambio", palette::kInk);
    StartCoroutine(EsperarReiniciar(lado == 1 ? 2 : 1));
}

void Ctrl_GameHockey::Gol(int iPorteria) {
    engine::Log::Info("Gol porteria ", iPorteria);
    iniciado = false;
    if (puck) puck->gameObject().SetActive(false);
    (iPorteria == 1 ? puntosP2 : puntosP1) += 1;
    StartCoroutine(EsperarReiniciar(iPorteria == 1 ? 1 : 2));
    ActualizarPuntos();
    Play(audioGol);
    MostrarAviso("hockey_gol", iPorteria == 1 ? palette::kBottom : palette::kTop);
}

engine::Co Ctrl_GameHockey::EsperarReiniciar(int index) {
    co_await engine::WaitForSecondsRealtime(1);
    Reiniciar(index, false);
}

void Ctrl_GameHockey::Reiniciar(int saque, bool primero) {
    if (puntosP1 >= numGoles || puntosP2 >= numGoles) {
        Terminar(puntosP1, puntosP2, puntosP1 > puntosP2 ? "Player 1 Wins!" : "Player 2 Wins!", false);
        return;
    }
    if (player1) player1->Reiniciar();
    if (player2) player2->Reiniciar();
    const engine::Ref<engine::GameObject>& punto = saque == 1 ? posIni1 : posIni2;
    if (puck && punto) puck->Reiniciar(punto->transform().position());
    if (!primero) MostrarCuentaAtras();
}

void Ctrl_GameHockey::SonidoHolpe() {
    const float ahora = engine::Time::time();
    if (ahora <= tUltimoGolpe + kIntervaloGolpe + kToleranciaReloj) return;
    Play(audioGolpe);
    tUltimoGolpe = ahora;
}

void Ctrl_GameHockey::FueraCampo() { engine::Log::Info("Fuera campo"); }

void Ctrl_GameHockey::ActualizarPuntos() {
    if (txtPuntos1) txtPuntos1->text = std::to_string(puntosP1);
    if (txtPuntos2) txtPuntos2->text = std::to_string(puntosP2);
}

void Ctrl_GameHockey::MostrarAviso(const std::string& key, engine::Color color) {
    if (!goAviso) return;
    const std::string texto = GameManager::Instance ? GameManager::Instance->GetTraduccion(key) : key;
    for (const auto& label : {txtAviso1, txtAviso2})
        if (label) {
            label->text = texto;
            label->color = color;
        }
    if (txtAviso1) txtAviso1->gameObject().SetActive(!solo());
    // Off and on again, so its animation plays from the start even if it was still showing.
    goAviso->SetActive(false);
    goAviso->SetActive(true);
}

}  // namespace duo
