/*
 * Runs the match from the discs' positions: a side's points are the number of discs that count for
 * it, recounted every frame and never added up. Each frame of play refreshes the sides, then the
 * points, and only if the match still runs hands new touches to the discs and moves the clock. A
 * match ends when a side reaches the target, when time runs out with one side ahead, or as a draw
 * after extra time, and these endings meet in TerminarPartida.
 */
#include "games/slingpuck/ctrl_game_slingpuck.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"
#include "frame/palette.hpp"
#include "frame/ui_kit.hpp"
#include "games/slingpuck/ctrl_disco_slingpuck.hpp"
#include "games/slingpuck/ctrl_ia_slingpuck.hpp"
#include "games/slingpuck/slingpuck_table.hpp"
#include "match/banner.hpp"

namespace duo {

namespace {
// Sums of frame times drift from whole seconds by float rounding: within this, a time counts as the
// whole second.
constexpr float kToleranciaReloj = 0.01f;
}  // namespace

// The discs take their sides first because the points are counted from them. The match not having
// started, ActualizarPuntos only shows the score and cannot end the game.
void Ctrl_GameSlingPuck::Preparar() {
    for (const auto& disco : lDiscos)
        if (disco) disco->TomarLado();
    tiempoAct_ = fTiempoMax;
    ActualizarTiempo();
    ActualizarPuntos();
}

void Ctrl_GameSlingPuck::IniciarJuego() {
    if (!solo()) return;
    // From here on TomarDiscos ignores touches in the top half, which the computer plays.
    p2CPU_ = true;
    if (ia) ia->Iniciar();
}

void Ctrl_GameSlingPuck::ActualizarPartida() {
    if (!iniciado()) return;
    ActualizarLados();
    ActualizarPuntos();
    // ActualizarPuntos may just have ended the match; without this check a disc could still be
    // taken and the clock could try to end the match a second time.
    if (terminado()) return;
    TomarDiscos();
    ActualizarReloj();
    ActualizarTiempo();
}

void Ctrl_GameSlingPuck::ActualizarReloj() {
    const float dt = engine::Time::deltaTime();
    tiempoAct_ = std::max(0.0f, tiempoAct_ - dt);
    if (tiempoAct_ > 0) return;
    // tiempoAct_ stays at 0 during extra time, so this comparison runs again every frame of it:
    // the first frame with unequal points ends the match there and then.
    const auto puntos = ObtPuntosJugadores();
    if (puntos[0] != puntos[1]) {
        TerminarPartida(false);
        return;
    }
    // The first frame at zero with equal points only opens extra time, at its full length; the
    // countdown starts with the next frame.
    if (!prorroga_) {
        engine::Log::Info("Prorroga");
        prorroga_ = true;
        prorrogaAct_ = fTiempoProrroga;
        PlayEffect(audioProrroga);
        if (aviso) aviso->ShowKey("slingpuck_prorroga", palette::kAccent);
    } else {
        prorrogaAct_ = std::max(0.0f, prorrogaAct_ - dt);
    }
    // The tolerance absorbs rounding, so 0.008 s left already counts as out, in step with the
    // clock, which reads 00:00 by then.
    if (prorrogaAct_ <= kToleranciaReloj) TerminarPartida(true);
}

void Ctrl_GameSlingPuck::TomarDiscos() {
    const HalfScreen mitades(imgCentro, 0);
    for (const engine::Touch& touch : engine::Input::touches()) {
        // Only a touch that begins on a disc can take it; a finger that slides onto one later does
        // not.
        if (touch.phase != engine::TouchPhase::Began) continue;
        const std::optional<Side> lado = mitades.SideOf(touch.position);
        if (!lado || (*lado == Side::Top && p2CPU_)) continue;
        if (Ctrl_DiscoSlingPuck* disco = DiscoBajo(touch.position, *lado)) disco->OnTouchDown(touch);
    }
}

Ctrl_DiscoSlingPuck* Ctrl_GameSlingPuck::DiscoBajo(glm::vec2 screenPoint, Side lado) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    // The camera looks straight at the board, so a screen point's x and y on the board do not depend on
    // its depth.
    const glm::vec2 punto(camera->ScreenToWorldPoint({screenPoint, 0}));
    // A disc in a side's half counts for the other side.
    const int cuentaPara = lado == Side::Bottom ? 2 : 1;
    // The search covers a circle around the finger, so a near miss still takes a disc. Among those
    // found, the first in the query's order that is free and counts for the right side is
    // returned; distances are not compared.
    for (engine::Collider2D* collider :
         engine::Physics2D::OverlapCircleAll(punto, kHolguraToque, 1 << slingpuck::kLayerDisc)) {
        auto* disco = collider->GetComponent<Ctrl_DiscoSlingPuck>();
        if (disco && !disco->tirando() && disco->puntoJugadorAct() == cuentaPara) return disco;
    }
    return nullptr;
}

void Ctrl_GameSlingPuck::ActualizarLados() {
    bool cambio = false;
    for (const auto& ref : lDiscos) {
        Ctrl_DiscoSlingPuck* disco = ref.get();
        if (!disco) continue;
        const glm::vec2 at = disco->Posicion();
        // The limits are distances from the origin, the same on both sides of each axis. The disc
        // goes back before its side is read below.
        if (std::abs(at.x) > limites.x || std::abs(at.y) > limites.y) {
            engine::Log::Info("Disco fuera del tablero: de vuelta a su sitio");
            disco->Recolocar();
        }
        // The call must stay to the left of the ||. The other way round, short-circuiting would
        // skip ActualizarLado for the discs after the first change, and they would keep an old
        // side for that frame.
        cambio = disco->ActualizarLado() || cambio;
    }
    // Played once for the frame, however many discs crossed.
    if (cambio) Gol();
}

void Ctrl_GameSlingPuck::Gol() {
    for (const auto& effect : lPartGol)
        if (effect) ui::Replay(*effect);
    PlayEffect(audioGol);
}

std::array<int, 2> Ctrl_GameSlingPuck::ObtPuntosJugadores() const {
    std::array<int, 2> puntos{};
    // Sides are 1 and 2, so subtracting 1 gives the index: entry 0 is the bottom player's count,
    // entry 1 the top's.
    for (const auto& disco : lDiscos)
        if (disco) ++puntos[static_cast<std::size_t>(disco->puntoJugadorAct() - 1)];
    return puntos;
}

void Ctrl_GameSlingPuck::ActualizarPuntos() {
    const auto puntos = ObtPuntosJugadores();
    SetPuntos(Side::Bottom, puntos[0]);
    SetPuntos(Side::Top, puntos[1]);
    if (!iniciado()) return;
    // The target never exceeds the length of the disc list, so it stays within reach: with
    // puntosVictoria at 12 and 10 discs it is 10.
    const int objetivo = std::min(puntosVictoria, static_cast<int>(lDiscos.size()));
    if (puntos[0] >= objetivo || puntos[1] >= objetivo) TerminarPartida(false);
}

void Ctrl_GameSlingPuck::ActualizarTiempo() {
    if (prorroga_)
        MostrarTiempo(prorrogaAct_, true);
    else
        MostrarTiempo(tiempoAct_, tiempoAct_ <= kAvisoTiempo);
}

void Ctrl_GameSlingPuck::MostrarTiempo(float segundos, bool dorado) {
    // Whole seconds shown, rounded up: the clock reads 00:00 only once the time is out.
    const int total = static_cast<int>(std::ceil(segundos - kToleranciaReloj));
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d:%02d", total / 60, total % 60);
    for (const auto& label : lTxtTiempo) {
        if (!label) continue;
        label->text = texto;
        label->color = dorado ? palette::kAccent : palette::kInk;
    }
}

// The music is told to stop on every call, but the rest happens once: a second call returns at the
// terminado check, so the first outcome stands.
void Ctrl_GameSlingPuck::TerminarPartida(bool empate) {
    DetenerMusica(true);
    if (terminado()) return;
    const auto puntos = ObtPuntosJugadores();
    engine::Log::Info("Terminar partida: ", empate ? "empate" : (puntos[0] > puntos[1] ? "1" : "2"));
    for (const auto& disco : lDiscos)
        if (disco) disco->Detener();
    Terminar(empate ? Desenlace::Empate : Desenlace::PorPuntos);
}

void Ctrl_GameSlingPuck::SonidoGolpe() {
    const float ahora = engine::Time::time();
    // A negative tUltimoGolpe_ lets a hit sound whatever the time. The time is stored only when
    // the sound plays, so in a steady run of hits one is still heard per interval rather than
    // none.
    if (tUltimoGolpe_ >= 0 && ahora < tUltimoGolpe_ + kIntervaloGolpe) return;
    PlayEffect(audioGolpe);
    tUltimoGolpe_ = ahora;
}

void Ctrl_GameSlingPuck::SonidoTirar() { PlayEffect(audioTirar); }

nlohmann::json Ctrl_GameSlingPuck::DumpSection() const {
    nlohmann::json dump = MatchController::DumpSection();
    dump["timeLeft"] = tiempoAct_;
    dump["extraTime"] = prorroga_;
    // Present only in extra time, so a reader of the dump has to check extraTime before using it;
    // timeLeft is 0 by then.
    if (prorroga_) dump["extraTimeLeft"] = prorrogaAct_;
    dump["cpu"] = p2CPU_;
    nlohmann::json discs = nlohmann::json::array();
    for (const auto& disco : lDiscos) {
        if (!disco) continue;
        const glm::vec2 at = disco->Posicion();
        discs.push_back({{"x", at.x},
                         {"y", at.y},
                         {"countsFor", disco->puntoJugadorAct() == 1 ? "bottom" : "top"},
                         {"aiming", disco->tirando()}});
    }
    dump["discs"] = discs;
    return dump;
}

}  // namespace duo
