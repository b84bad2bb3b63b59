/*
 * Takes a ball from its draw in Start, through its entry into play, to its removal. Leaving the
 * launch zone sets iniciado, which lets mouths eat the ball and shakes move it; the first push and
 * the later ones share Empujar. Neither iniciado nor comida_ is ever reset, so a ball enters play
 * once and is eaten once.
 */
#include "games/hippos/ctrl_pelota_hipo.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "games/hippos/ctrl_game_hipos.hpp"
#include "games/hippos/hipos_look.hpp"

namespace duo {

SorteoPelota SortearPelota(bool negraPermitida) {
    const int k = engine::Random::Range(0, 3);
    if (k < 2) return {k, 1};
    if (negraPermitida && engine::Random::Range(0, 100) > 85) return {3, kValorNegra};
    return {2, 2};
}

glm::vec2 DireccionAleatoria() {
    const glm::vec2 dir(engine::Random::Range(-10, 11), engine::Random::Range(-10, 11));
    const float largo = glm::length(dir);
    // (3, 4) becomes (0.6, 0.8), so the push is equally strong whatever was drawn; (0, 0) has no
    // length to divide by.
    return largo > 0 ? dir / largo : glm::vec2(0);
}

engine::Rigidbody2D* Ctrl_PelotaHipo::body() const { return GetComponent<engine::Rigidbody2D>(); }

void Ctrl_PelotaHipo::Start() { RandomizarPelota(); }

void Ctrl_PelotaHipo::RandomizarPelota() {
    const SorteoPelota sorteo = SortearPelota(game && game->NegraPermitida());
    iValor = sorteo.valor;
    for (std::size_t i = 0; i < lSprites.size(); ++i)
        if (engine::GameObject* aspecto = lSprites[i].get()) aspecto->SetActive(static_cast<int>(i) == sorteo.aspecto);
    // negra() reads iValor, so the count has to follow the assignment above.
    if (negra() && game) ++game->contNegros;
}

void Ctrl_PelotaHipo::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag(kTagZonaLanzamiento)) EntrarEnJuego();
}

void Ctrl_PelotaHipo::EntrarEnJuego() {
    // A ball that crosses the launch zone again gets no second entry push.
    if (iniciado) return;
    iniciado = true;
    StartCoroutine(EsperarActivarCollider());
}

engine::Co Ctrl_PelotaHipo::EsperarActivarCollider() {
    co_await engine::NextFrame();
    if (engine::CircleCollider2D* forma = collider.get()) forma->SetIsTrigger(false);
    Empujar(fuerzaEntrada);
}

void Ctrl_PelotaHipo::AddImpulsoRandom() {
    if (iniciado) Empujar(fuerzaSacudida);
}

void Ctrl_PelotaHipo::Empujar(float fuerza) {
    const glm::vec2 dir = DireccionAleatoria();
    // A (0, 0) draw, one in 441, gives no push at all.
    if (engine::Rigidbody2D* cuerpo = body(); cuerpo && dir != glm::vec2(0)) cuerpo->AddForce(dir * fuerza);
}

bool Ctrl_PelotaHipo::Comer() {
    if (comida_) return false;
    comida_ = true;
    return true;
}

void Ctrl_PelotaHipo::Update() {
    const glm::vec3 at = transform().position();
    if (std::abs(at.x) > hipos::kLimiteX || std::abs(at.y) > hipos::kLimiteY) engine::Destroy(gameObject());
}

void Ctrl_PelotaHipo::OnDestroy() {
    // An eaten ball was already taken off by the hippo, so QuitarPelota is called twice for it and
    // must count it once.
    if (Ctrl_GameHipos* partida = game.get()) partida->QuitarPelota(*this);
}

}  // namespace duo
