/*
 * A coroutine started with the scene makes balls at random intervals and hands each one to the
 * match, which keeps the count that decides whether the next may be made.
 */
#include "games/hippos/ctrl_creador_pelotas.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "games/hippos/ctrl_game_hipos.hpp"
#include "games/hippos/ctrl_pelota_hipo.hpp"

namespace duo {

void Ctrl_CreadorPelotas::Start() { StartCoroutine(EsperarCrearPelota()); }

engine::Co Ctrl_CreadorPelotas::EsperarCrearPelota() {
    while (game && !game->terminado()) {
        CrearPelota();
        // A full table only skips a turn: the wait goes on and the next pass tries again.
        co_await engine::WaitForSeconds(engine::Random::Range(minTCrear, maxTCrear));
    }
}

void Ctrl_CreadorPelotas::CrearPelota() {
    if (!game || game->terminado() || !pfPelota || !game->HayHueco()) return;
    engine::Transform* nodo = goNodoPelotas ? &goNodoPelotas->transform() : nullptr;
    engine::GameObject& objeto = engine::Instantiate(pfPelota, transform().position(), glm::quat(1, 0, 0, 0), nodo);
    Ctrl_PelotaHipo* pelota = objeto.GetComponent<Ctrl_PelotaHipo>();
    if (!pelota) return;
    pelota->game = game;
    // Only the sign of dirX counts; at 0 the ball gets no push.
    if (engine::Rigidbody2D* body = pelota->body(); body && dirX != 0)
        body->AddForce(glm::vec2(dirX > 0 ? 1 : -1, 0) * fuerzaLanzamiento);
    game->AddPelota(*pelota);
}

}  // namespace duo
