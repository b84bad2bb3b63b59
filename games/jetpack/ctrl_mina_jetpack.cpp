/*
 * Blows the mine up on its first contact with a character during play.
 */
#include "games/jetpack/ctrl_mina_jetpack.hpp"

#include "engine/physics2d/circle_collider_2d.hpp"
#include "games/jetpack/ctrl_jetpack_usuario.hpp"

namespace duo {

void Ctrl_MinaJetpack::ProcesarColision(engine::Collider2D& other) {
    Ctrl_JetpackUsuario* personaje = Ctrl_JetpackUsuario::Tocado(other);
    if (!personaje || explotada_ || !EnJuego()) return;
    // The mine outlives the blast by kVidaExplosion seconds, so this flag keeps it from charging
    // twice.
    explotada_ = true;
    Estallar(goImagen.get(), goExplosion.get(), circulo.get(), *personaje);
}

}  // namespace duo
