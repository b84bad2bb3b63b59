/*
 * Turns contacts and the computer's decisions into calls on the match controller. A lane object
 * finds the character through Tocado and calls AddPunto or QuitarPuntos, which change the score
 * before showing the flash and the mark. For the computer, ActivarCpu starts a loop that repeats
 * ActualizarCpu, whose thrust requests carry the flag that marks them as the computer's.
 */
#include "games/jetpack/ctrl_jetpack_usuario.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"
#include "frame/palette.hpp"
#include "frame/ui_kit.hpp"
#include "games/jetpack/ctrl_detector_ia_jetpack.hpp"
#include "games/jetpack/ctrl_game_jetpack.hpp"
#include "games/jetpack/jetpack_look.hpp"
#include "match/cpu_turns.hpp"

namespace duo {

Ctrl_JetpackUsuario* Ctrl_JetpackUsuario::Tocado(engine::Collider2D& other) {
    // The tag must be on the touched object itself, while the component may sit on one of its
    // parents.
    if (!other.gameObject().CompareTag(kTag)) return nullptr;
    return other.gameObject().GetComponentInParent<Ctrl_JetpackUsuario>();
}

void Ctrl_JetpackUsuario::AddPunto() {
    if (!game || !game->iniciado()) return;
    game->AddPunto(iJugador);
    if (animDibujo) animDibujo->SetTrigger("moneda");
    MostrarMarca("+1", jetpack::look::kMoneda);
}

void Ctrl_JetpackUsuario::QuitarPuntos() {
    if (!game || !game->iniciado()) return;
    game->QuitarPuntos(iJugador);
    if (animDibujo) animDibujo->SetTrigger("golpe");
    MostrarMarca("-5", jetpack::look::kPerdida);
}

void Ctrl_JetpackUsuario::MostrarMarca(const char* texto, const engine::Color& color) {
    engine::GameObject* marca = goMarca.get();
    const engine::Camera* camara = engine::Camera::main();
    if (!marca || !camara || !txtMarca) return;
    // Over the character as its own player sees it: towards its lane's ceiling.
    const glm::vec3 encima = transform().position() + 0.7f * transform().up();
    marca->transform().SetLocalPosition({glm::vec2(camara->WorldToScreenPoint(encima)), 0});
    txtMarca->text = texto;
    txtMarca->color = color;
    ui::Replay(*marca);
}

void Ctrl_JetpackUsuario::PrepararCpu(bool enSolo) {
    for (const auto& zona : lDetectoresCPU)
        if (zona) zona->gameObject().SetActive(enSolo);
}

void Ctrl_JetpackUsuario::ActivarCpu() {
    cpu = true;
    // decidiendo_ is never cleared, so repeated calls cannot start a second loop.
    if (decidiendo_ || !game) return;
    decidiendo_ = true;
    StartCoroutine(TurnosCpu(game, fActualizarCpu, fActualizarCpu, [this] { ActualizarCpu(); }));
}

void Ctrl_JetpackUsuario::ActualizarCpu() {
    if (!cpu || !game) return;
    ultimaActCpu = engine::Time::time();
    int mejor = -100;
    for (const auto& zona : lDetectoresCPU) {
        // Only a strictly higher score replaces the choice: with 3, 5, 5 the second zone wins. If
        // no zone beats -100, alturaObjCPU keeps its previous target.
        if (!zona || zona->iPuntos <= mejor) continue;
        mejor = zona->iPuntos;
        alturaObjCPU = zona->transform().localPosition().y;
    }
    const float y = transform().localPosition().y;
    const float vy = body ? body->velocity().y : 0;
    // With y = 100, vy = 2 and anticipacionCpu = 25 the expected height is 50, so a target at 60
    // asks for thrust although it lies below the character now.
    if (alturaObjCPU > y - anticipacionCpu * vy)
        game->ClickImpulso(iJugador, true);
    else
        game->SoltarImpulso(iJugador, true);
}

}  // namespace duo
