/*
 * Moves a coin formation like other lane objects and schedules its removal once the match is over.
 */
#include "games/jetpack/ctrl_pack_monedas_jetpack.hpp"

#include "engine/core/engine.hpp"
#include "games/jetpack/ctrl_game_jetpack.hpp"

namespace duo {

void Ctrl_PackMonedasJetpack::Update() {
    Ctrl_ObjetoCarrilJetpack::Update();
    const Ctrl_GameJetpack* game = Juego();
    // A missing controller counts as a finished match; retirada_ keeps later frames from
    // scheduling the removal again.
    if (retirada_ || (game && !game->terminado())) return;
    retirada_ = true;
    engine::Destroy(gameObject(), Ctrl_GameJetpack::kEsperaRetirarMonedas);
}

}  // namespace duo
