/*
 * Decides what a coin's contact means: a mine removes it without points, while a character
 * collects it during play.
 */
#include "games/jetpack/ctrl_moneda_jetpack.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "games/jetpack/ctrl_detector_ia_jetpack.hpp"
#include "games/jetpack/ctrl_game_jetpack.hpp"
#include "games/jetpack/ctrl_jetpack_usuario.hpp"

namespace duo {

void Ctrl_MonedaJetpack::ProcesarColision(engine::Collider2D& other) {
    if (recogida_) return;
    // Tested before the match state, so a coin overlapping a mine goes even while play is not
    // running.
    if (other.gameObject().CompareTag(Ctrl_DetectorIAJetpack::kTagMina)) {
        // Gone from the lane at once, rather than at the end of the frame.
        gameObject().SetActive(false);
        engine::Destroy(gameObject());
        return;
    }
    Ctrl_JetpackUsuario* personaje = Ctrl_JetpackUsuario::Tocado(other);
    Ctrl_GameJetpack* game = Ctrl_GameJetpack::Instance;
    if (!personaje || !game || !game->iniciado()) return;
    // The coin stays for kVidaBrillo seconds while it sparkles, and this flag makes later contacts
    // return early, so it pays one point.
    recogida_ = true;
    if (goModelo) goModelo->SetActive(false);
    if (goParticulas) goParticulas->SetActive(true);
    if (circulo) circulo->SetEnabled(false);
    engine::Destroy(gameObject(), kVidaBrillo);
    PlayEffect(game->audio_moneda);
    personaje->AddPunto();
}

}  // namespace duo
