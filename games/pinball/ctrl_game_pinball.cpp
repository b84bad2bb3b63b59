/*
 * Runs a pinball match as a cycle of serve, play and stop. ReiniciarBola sets out the ball,
 * flippers and obstacle and resumes play; a goal (AddPunto) or a ball taken back without a point
 * (CambioSaque) stops play and starts EsperarYReiniciarBola, which serves again or ends the match.
 * During play ActualizarPartida runs two clocks on the ball, and the ball itself reports goals and
 * leaving the table. Flippers and obstacles call back only for their sounds and to ask whether
 * play is on.
 */
#include "games/pinball/ctrl_game_pinball.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "frame/palette.hpp"
#include "games/pinball/ctrl_pinball_barra.hpp"
#include "games/pinball/ctrl_pinball_bola.hpp"
#include "games/pinball/ctrl_pinball_bumper.hpp"
#include "match/banner.hpp"

namespace duo {

void Ctrl_GamePinball::Preparar() {
    if (bola) bola->gameObject().SetActive(false);
    // With the cannon hidden, Obstaculo answers with the bumper until the first serve chooses.
    if (goCanon) goCanon->gameObject().SetActive(false);
}

void Ctrl_GamePinball::IniciarJuego() { ReiniciarBola(engine::Random::Range(1, 3)); }

bool Ctrl_GamePinball::BolaEnJuego() const { return iniciado() && bola && bola->gameObject().activeSelf(); }

const Ctrl_PinballBumper* Ctrl_GamePinball::Obstaculo() const {
    if (goCanon && goCanon->gameObject().activeSelf()) return goCanon.get();
    return goBumper.get();
}

void Ctrl_GamePinball::ReiniciarBola(int iJugadorSaca) {
    // Any number other than 2 serves from player 1's point.
    const engine::Ref<engine::GameObject>& punto = iJugadorSaca == 2 ? goPosIniP2 : goPosIniP1;
    if (bola && punto) {
        // BolaEnJuego stays false while the ball's object is inactive, so the ball has to be
        // switched back on at each serve.
        bola->gameObject().SetActive(true);
        bola->Sacar(glm::vec2(punto->transform().position()));
    }
    for (const auto& barra : barras)
        if (barra) barra->Reiniciar();
    ReanudarJuego();
    tQuieta = tMitad = 0;
    mitad = 0;
    // At 0 to 0 the sum is even and the bumper shows; at 2 to 1 it is 3, so the cannon does. A
    // serve without a new point keeps the same obstacle.
    const bool canon = (PuntosArriba() + PuntosAbajo()) % 2 == 1;
    Ctrl_PinballBumper* mostrado = canon ? goCanon.get() : goBumper.get();
    Ctrl_PinballBumper* oculto = canon ? goBumper.get() : goCanon.get();
    if (oculto) oculto->gameObject().SetActive(false);
    if (mostrado) {
        mostrado->gameObject().SetActive(true);
        // Activar also drops a catch or a pending shot left from the previous serve.
        mostrado->Activar();
    }
}

void Ctrl_GamePinball::AddPunto(int iJugador) {
    if (!iniciado()) return;
    engine::Log::Info("Punto para el jugador ", iJugador);
    PlayEffect(audioGol);
    DetenerJuego();
    const Side anotador = iJugador == 1 ? Side::Top : Side::Bottom;
    SumarPunto(anotador);
    // The player who conceded serves: a point for 1 makes 2 serve.
    StartCoroutine(EsperarYReiniciarBola(iJugador == 1 ? 2 : 1));
    if (aviso) aviso->ShowKey("pinball_gol", anotador == Side::Bottom ? palette::kBottom : palette::kTop);
}

engine::Co Ctrl_GamePinball::EsperarYReiniciarBola(int iJug) {
    co_await engine::WaitForSeconds(kEsperaSaque);
    // The point was added before the wait began, so with puntosMax 5 a score of 5 to 3 ends the
    // match here, while 4 to 4 serves again.
    if (PuntosArriba() < puntosMax && PuntosAbajo() < puntosMax)
        ReiniciarBola(iJug);
    else
        Terminar();
}

void Ctrl_GamePinball::ActualizarPartida() {
    // While the cannon holds the ball both clocks keep their values and go on from there after the
    // shot.
    if (!BolaEnJuego() || bola->Retenida()) return;
    const float dt = engine::Time::deltaTime();
    const float ahora = bola->Mitad();
    // Mitad returns exactly 1 or -1, so comparing floats for equality works, and the 0 set at a
    // serve differs from both.
    if (ahora != mitad) {
        mitad = ahora;
        tMitad = 0;
    }
    tMitad += dt;
    // A single frame at kVelQuieta or faster sets the rest clock back to 0, so only unbroken rest
    // adds up to tQuietaMax.
    tQuieta = glm::length(bola->Velocidad()) < kVelQuieta ? tQuieta + dt : 0;
    if (tQuieta > tQuietaMax)
        CambioSaque("bola quieta");
    else if (tMitad > tMitadMax)
        CambioSaque("demasiado tiempo en una mitad");
}

void Ctrl_GamePinball::BolaFuera() {
    if (iniciado()) CambioSaque("bola fuera de la mesa");
}

void Ctrl_GamePinball::CambioSaque(const char* motivo) {
    engine::Log::Info("Nuevo saque: ", motivo);
    // A ball in the top half gives Mitad 1, so player 2 serves; with no ball, player 1 does.
    const int saca = bola && bola->Mitad() > 0 ? 2 : 1;  // the player whose half the ball was not in
    DetenerJuego();
    if (bola) bola->gameObject().SetActive(false);
    PlayEffect(audioSaque);
    if (aviso) aviso->ShowKey("pinball_saque", palette::kInk);
    StartCoroutine(EsperarYReiniciarBola(saca));
}

void Ctrl_GamePinball::SonidoBarra() { PlayEffect(audioPalanca); }

void Ctrl_GamePinball::SonidoBumper() { PlayEffect(audioBumper); }

nlohmann::json Ctrl_GamePinball::DumpSection() const {
    nlohmann::json dump = MatchController::DumpSection();
    // Unlike BolaEnJuego, this does not ask whether the match is running.
    const bool enMesa = bola && bola->gameObject().activeSelf();
    dump["ballOnTable"] = enMesa;
    if (enMesa) {
        const glm::vec3 at = bola->transform().position();
        dump["ball"] = {at.x, at.y};
        dump["ballSpeed"] = glm::length(bola->Velocidad());
        dump["speedCap"] = bola->velMax;
    }
    const Ctrl_PinballBumper* obstaculo = Obstaculo();
    // With no obstacle at all this still says "bumper", and obstacleX is then left out.
    dump["obstacle"] = obstaculo && obstaculo->esCanon ? "cannon" : "bumper";
    if (obstaculo) dump["obstacleX"] = obstaculo->transform().position().x;
    nlohmann::json flippers = nlohmann::json::array();
    for (const auto& barra : barras)
        if (barra)
            flippers.push_back({{"name", barra->gameObject().name()},
                                {"angle", barra->anguloAct},
                                {"pressed", barra->pulsado},
                                {"cpu", barra->CPUcontrol}});
    dump["flippers"] = flippers;
    return dump;
}

}  // namespace duo
