#include "games/jetpack/ctrl_mina_jetpack.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "games/jetpack/ctrl_jetpack_usuario.hpp"

namespace duo {

void Ctrl_MinaJetpack::ProcesarColision(engine::Collider2D& other) {
    Ctrl_JetpackUsuario* personaje = Ctrl_JetpackUsuario::Tocado(other);
    if (!personaje || explotada_ || !EnJuego()) return;
    explotada_ = true;
    if (goImagen) goImagen->SetActive(false);
    if (goExplosion) goExplosion->SetActive(true);
    if (circulo) circulo->SetEnabled(false);
    engine::Destroy(gameObject(), kVidaExplosion);
    personaje->QuitarPuntos();
}

}  // namespace duo
