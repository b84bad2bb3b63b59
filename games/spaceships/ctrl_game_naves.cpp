/*
 * Launches the asteroids and settles who wins. IniciarJuego starts a chain that renews itself:
 * each wave schedules its own pairs and the coroutine that makes the next wave. The match can end
 * while a coroutine waits, so each one checks terminado() again on waking. A ship reports its own
 * end through NaveDestruida, which scores and ends the match and so stops the chain.
 */
#include "games/spaceships/ctrl_game_naves.hpp"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "games/spaceships/ctrl_asteroide_3d.hpp"
#include "games/spaceships/ctrl_nave.hpp"

namespace duo {

void Ctrl_GameNaves::IniciarJuego() {
    // A second call would start another chain of waves beside the first and double the asteroids.
    if (oleadasEnMarcha) return;
    oleadasEnMarcha = true;
    CrearRondaAsteroides();
}

void Ctrl_GameNaves::CrearRondaAsteroides() {
    if (terminado()) return;
    // The division drops the remainder: waves 1 and 2 allow 1 pair, waves 3 to 5 up to 2, waves 6
    // to 8 up to 3, and from wave 9 on the cap of 4 holds.
    numMaxAsteroides = std::min(4, rondaAct / 3 + 1);
    numAsteroides = engine::Random::Range(1, numMaxAsteroides + 1);
    const float velocidad = engine::Random::Range(2.0f, 5.0f) * acelerador;
    const float hueco = engine::Random::Range(0.25f, 0.5f);
    for (int i = 0; i < numAsteroides; ++i)
        StartCoroutine(EsperarYCrearAsteroide(hueco * static_cast<float>(i), velocidad));
    // The wait counts from the start of this wave: 3 pairs with a gap of 0.4 s leave at 0, 0.4 and
    // 0.8 s, and the next wave comes at 2.7 s.
    StartCoroutine(EsperarYCrearRondaAsteroides(1.5f + hueco * static_cast<float>(numAsteroides)));
    engine::Log::Info("Ronda ", rondaAct, ": ", numAsteroides, " pares a ", velocidad);
    ++rondaAct;
}

engine::Co Ctrl_GameNaves::EsperarYCrearAsteroide(float tiempoEspera, float velocidad) {
    co_await engine::WaitForSeconds(tiempoEspera);
    if (!terminado()) CrearAsteroide(velocidad);
}

engine::Co Ctrl_GameNaves::EsperarYCrearRondaAsteroides(float tiempoEspera) {
    co_await engine::WaitForSeconds(tiempoEspera);
    if (terminado()) co_return;
    CrearRondaAsteroides();
    // Raised only after the wave is made, so that wave still uses the old factor: wave 2 flies at
    // factor 1, wave 3 at 1.01.
    acelerador = std::min(acelerador * 1.01f, aceleradorMax);
}

void Ctrl_GameNaves::CrearAsteroide(float velAst) {
    if (!goAsteroide || !posAsteroides || !nave1 || !nave2) return;
    const float escala = engine::Random::Range(0.8f, 1.2f);
    LanzarAsteroide(*nave2, velAst, escala);
    LanzarAsteroide(*nave1, velAst, escala);
}

void Ctrl_GameNaves::LanzarAsteroide(const engine::GameObject& objetivo, float velocidad, float escala) {
    engine::Transform& salida = posAsteroides->transform();
    // The spawn point is the parent as well as the starting place; asteroidesEnVuelo counts the
    // asteroids by searching its children.
    engine::GameObject& asteroide = engine::Instantiate(goAsteroide, salida.position(), glm::quat(1, 0, 0, 0), &salida);
    asteroide.transform().SetLocalScale({escala, escala, escala});
    const glm::vec2 hacia = glm::vec2(objetivo.transform().position() - asteroide.transform().position());
    const float distancia = glm::length(hacia);
    // An asteroid that starts exactly on its target has no direction, and the division would be by
    // 0, so it is given no velocity.
    if (auto* body = asteroide.GetComponent<engine::Rigidbody2D>(); body && distancia > 0)
        body->SetVelocity(hacia / distancia * velocidad);
}

void Ctrl_GameNaves::NaveDestruida(int iJugador) {
    // The first ship reported decides the result; once the match is over, a later report changes
    // neither score nor sound.
    if (terminado()) return;
    engine::Log::Info("Nave destruida ", iJugador);
    PlayEffect(audioNaveDestruida);
    SetPuntos(Side::Top, iJugador != 1 ? 1 : 0);
    SetPuntos(Side::Bottom, iJugador == 1 ? 1 : 0);
    Terminar();
}

Ctrl_Nave* Ctrl_GameNaves::nave(int numJugador) const {
    const engine::Ref<engine::GameObject>& objeto = numJugador == 1 ? nave1 : nave2;
    return objeto ? objeto->GetComponent<Ctrl_Nave>() : nullptr;
}

int Ctrl_GameNaves::asteroidesEnVuelo() const {
    return posAsteroides ? static_cast<int>(posAsteroides->GetComponentsInChildren<Ctrl_Asteroide3D>().size()) : 0;
}

nlohmann::json Ctrl_GameNaves::DumpSection() const {
    nlohmann::json dump = MatchController::DumpSection();
    for (int numJugador : {1, 2}) {
        const Ctrl_Nave* ship = nave(numJugador);
        if (!ship) continue;
        dump[numJugador == 1 ? "ship1" : "ship2"] = {{"energy", ship->energiaAct},
                                                     {"shield", ship->escudoActivo},
                                                     {"destroyed", ship->destruida()},
                                                     {"cpu", ship->controladoCPU}};
    }
    dump["wave"] = rondaAct;
    dump["speedFactor"] = acelerador;
    dump["asteroids"] = asteroidesEnVuelo();
    return dump;
}

}  // namespace duo
