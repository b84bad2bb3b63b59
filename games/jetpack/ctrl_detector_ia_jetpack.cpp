/*
 * Scores a collider by its object's tag; entering adds the value and leaving subtracts it, so tags
 * must stay unchanged inside a zone.
 */
#include "games/jetpack/ctrl_detector_ia_jetpack.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics2d/collider_2d.hpp"

namespace duo {

int Ctrl_DetectorIAJetpack::Valor(const engine::Collider2D& other) {
    const engine::GameObject& objeto = other.gameObject();
    if (objeto.CompareTag(kTagMoneda)) return 1;
    if (objeto.CompareTag(kTagMina) || objeto.CompareTag(kTagMisil)) return -5;
    return 0;
}

}  // namespace duo
