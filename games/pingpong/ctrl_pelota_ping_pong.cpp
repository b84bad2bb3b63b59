/*
 * Relays the flight clips' events to the match and keeps the ball's picture in step with its
 * height. Bounces, warnings and misses go on to the game if it is set, while the hitting window is
 * just a flag kept here. Each LateUpdate, fAltura sets the ball's scale and the shadow's place.
 */
#include "games/pingpong/ctrl_pelota_ping_pong.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "games/pingpong/ctrl_game_ping_pong.hpp"

namespace duo {

void Ctrl_PelotaPingPong::Botar() {
    if (game) game->SonidoBote();
}

void Ctrl_PelotaPingPong::SetPosibleDar(bool sePuede) { sePuedeDar = sePuede; }

void Ctrl_PelotaPingPong::MomentoActivar() {
    if (game) game->MomentoActivar();
}

void Ctrl_PelotaPingPong::PelotaFallada() {
    if (game) game->PelotaFuera();
}

void Ctrl_PelotaPingPong::ActualizarSombra() {
    engine::Image* bola = imgBola.get();
    engine::Image* sombra = imgSombra.get();
    if (!bola || !sombra) return;
    const float escala = 1 + fAltura / 20;
    bola->transform().SetLocalScale({escala, escala, escala});
    const glm::vec3 propia = transform().localPosition();
    const glm::vec3 b = bola->transform().localPosition();
    const glm::vec3 s = transform().localScale();
    // The ball's offset is in this object's space, so it is scaled before being added. At fAltura
    // 5 the shadow lies 50 right and 50 down.
    sombra->transform().SetLocalPosition(
        {propia.x + b.x * s.x + 10 * fAltura, propia.y + b.y * s.y - 10 * fAltura, propia.z});
}

void Ctrl_PelotaPingPong::OnEnable() {
    sePuedeDar = false;
    MostrarSombra(true);
}

void Ctrl_PelotaPingPong::OnDisable() { MostrarSombra(false); }

void Ctrl_PelotaPingPong::Start() { ActualizarSombra(); }

void Ctrl_PelotaPingPong::LateUpdate() { ActualizarSombra(); }

void Ctrl_PelotaPingPong::MostrarSombra(bool mostrar) {
    if (engine::Image* sombra = imgSombra.get()) sombra->gameObject().SetActive(mostrar);
}

}  // namespace duo
