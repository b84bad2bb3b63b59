/*
 * Sets a missile's height and blows it up on its first contact with a character during play.
 */
#include "games/jetpack/ctrl_misil_jetpack.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "games/jetpack/ctrl_jetpack_usuario.hpp"

namespace duo {

void Ctrl_MisilJetpack::AleatorizarAltura() {
    // Kept in the field too, because Awake places the missile at alturaY.
    alturaY = AlturaAleatoria();
    const glm::vec3 at = transform().localPosition();
    transform().SetLocalPosition({at.x, alturaY, 0});
}

void Ctrl_MisilJetpack::ProcesarColision(engine::Collider2D& other) {
    Ctrl_JetpackUsuario* personaje = Ctrl_JetpackUsuario::Tocado(other);
    if (!personaje || explotado_ || !EnJuego()) return;
    // Also makes Detenido true, which stops Update moving it.
    explotado_ = true;
    Estallar(imgMisil.get(), goPartExplosion.get(), caja.get(), *personaje);
}

}  // namespace duo
