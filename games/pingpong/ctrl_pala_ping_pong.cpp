/*
 * Moves a paddle between its two stands and turns a click into a stroke. ClickLado picks the stand
 * and starts Golpe, which triggers the swing; GolpeMomento tests whether the ball is met and
 * passes a hit to the game, and TerminarGolpe readies the paddle for another click.
 */
#include "games/pingpong/ctrl_pala_ping_pong.hpp"

#include "audio/audio_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "games/pingpong/ctrl_game_ping_pong.hpp"
#include "games/pingpong/ctrl_pelota_ping_pong.hpp"

namespace duo {

// Makes the starting spot the target, so Update holds the paddle there until a click moves it.
void Ctrl_PalaPingPong::Start() { posObj = transform().localPosition(); }

void Ctrl_PalaPingPong::Update() {
    if (iJugador == 2) {
        if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow)) ClickLado(true);
        if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow)) ClickLado(false);
    }
    const glm::vec3 pos = transform().localPosition();
    const glm::vec3 falta = posObj - pos;
    const float distancia = glm::length(falta);
    const float paso = vMov * engine::Time::deltaTime();
    // Within one step the paddle lands exactly on the target, which also avoids dividing by a zero
    // distance. At 3 away with a step of 0.5, it covers a sixth of the gap.
    transform().SetLocalPosition(distancia <= paso ? posObj : pos + falta * (paso / distancia));
}

void Ctrl_PalaPingPong::ClickLado(bool esIzq) {
    // quieto stays false from here to TerminarGolpe, so clicks during a swing are dropped, not
    // queued.
    if (!quieto || !game || !game->iniciado()) return;
    quieto = false;
    if (engine::GameObject* stand = (esIzq ? vPosIzq : vPosDer).get()) posObj = stand->transform().localPosition();
    if (iJugador == 2)
        posicion = esIzq ? posPelota::abajoIzq : posPelota::abajoDer;
    else
        posicion = esIzq ? posPelota::arribaIzq : posPelota::arribaDer;
    StartCoroutine(Golpe());
}

engine::Co Ctrl_PalaPingPong::Golpe() {
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(audioDash, 1, true);
    co_await engine::NextFrame();
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("golpe");
}

void Ctrl_PalaPingPong::GolpeMomento() {
    if (!game) return;
    engine::GameObject* enJuego = game->goPelotaAct.get();
    Ctrl_PelotaPingPong* pelota = enJuego ? enJuego->GetComponent<Ctrl_PelotaPingPong>() : nullptr;
    // posPelotaAct is where the ball is headed, or rests before a serve.
    if (pelota && pelota->sePuedeDar && posicion == game->posPelotaAct) {
        game->GolpearPelota();
        return;
    }
    engine::Log::Info("PingPong: paddle ", iJugador, " swings at ", Indice(posicion), ", ball for ",
                      Indice(game->posPelotaAct), pelota && pelota->sePuedeDar ? "" : " out of reach");
}

void Ctrl_PalaPingPong::TerminarGolpe() { quieto = true; }

}  // namespace duo
