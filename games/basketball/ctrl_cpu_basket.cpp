/*
 * Waits, picks and plays the computer's throw. CalculoTiro restarts a coroutine that ends in
 * Elegir, which turns the best velocity the search finds into a target and a direction. Update
 * then grows the aimed velocity frame by frame and hands it to the ball. The tirando_ flag joins
 * the two halves: Elegir raises it once target and direction are set, and Update does nothing
 * while it is down.
 */
#include "games/basketball/ctrl_cpu_basket.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "games/basketball/basket_tiro.hpp"
#include "games/basketball/ctrl_campo_basket.hpp"
#include "games/basketball/ctrl_game_basket.hpp"
#include "games/basketball/ctrl_pelota_basket.hpp"

namespace duo {

namespace {

constexpr float kSinFuerza = 1e-3f;  // units a second: a throw this slow has no direction to aim along

}  // namespace

void Ctrl_CPUBasket::CalculoTiro() {
    // A wait left from an earlier ball is stopped first, so two calls close together lead to one
    // choice and not two.
    StopAllCoroutines();
    tirando_ = false;
    StartCoroutine(EsperarYCalcular());
}

engine::Co Ctrl_CPUBasket::EsperarYCalcular() {
    co_await engine::WaitForSeconds(tEspera);
    // The match may have ended or the ball gone during the wait. Elegir relies on this test, since
    // it reads campo and its ball without one of its own.
    if (!campo || !campo->game || campo->game->terminado() || !campo->pelotaEnEspera()) co_return;
    Elegir();
}

float Ctrl_CPUBasket::ValorarTiro(glm::vec2 vTiro) const {
    // Without a court, a ball or an aim point there is nothing to rate, and the answer is
    // kSinValor.
    if (!campo || !campo->pelota || !goObj) return basket::kSinValor;
    return basket::ValorarTiro(campo->pelota->posicion(), glm::vec2(goObj->transform().position()), vTiro,
                               static_cast<float>(campo->dirGravedad));
}

void Ctrl_CPUBasket::Elegir() {
    if (!goObj) return;
    const basket::TiroElegido elegido =
        basket::BuscarTiro(campo->pelota->posicion(), glm::vec2(goObj->transform().position()),
                           static_cast<float>(campo->dirGravedad), pasoX, pasoY);
    engine::Log::Info("Mejor valoracion ", elegido.valoracion);
    vFuerzaObj = Ruido(elegido.velocidad);
    vFuerzaAct = {0, 0};
    const float fuerza = glm::length(vFuerzaObj);
    // This test also guards the division below, which needs a length well above zero.
    if (fuerza < kSinFuerza) {
        campo->pelota->RealizarTiro(vFuerzaObj);
        return;
    }
    vDir = vFuerzaObj / fuerza;
    tirando_ = true;
}

glm::vec2 Ctrl_CPUBasket::Ruido(glm::vec2 v) const {
    if (ruido <= 0) return v;
    // At 9 units a second with ruido 0.04 the radius is at most 0.36, so both the speed and the
    // angle of the throw can shift.
    const float angulo = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root spreads the draws evenly over the disc.
    const float radio = ruido * glm::length(v) * std::sqrt(engine::Random::value());
    return v + radio * glm::vec2(std::cos(angulo), std::sin(angulo));
}

void Ctrl_CPUBasket::Update() {
    if (!tirando_ || !campo || !campo->game || !campo->game->iniciado()) return;
    Ctrl_PelotaBasket* ball = campo->pelotaEnEspera() ? campo->pelota.get() : nullptr;
    if (!ball) {
        tirando_ = false;
        return;
    }
    vFuerzaAct += vDir * vMovFuerza * engine::Time::deltaTime();
    ball->MostrarTiro(vFuerzaAct);
    // The ball gets the velocity reached, not the target, so it may overshoot by up to one frame's
    // growth: 4.5 / 60 = 0.075 at 60 frames a second.
    if (glm::length(vFuerzaAct) >= glm::length(vFuerzaObj)) {
        tirando_ = false;
        ball->RealizarTiro(vFuerzaAct);
    }
}

}  // namespace duo
