/*
 * Answers the start of each collision with the bump sound and, where an animator is set, its pop.
 */
#include "games/camels/ctrl_bumper_circulo_camellos.hpp"

#include "audio/audio_manager.hpp"
#include "engine/anim/animator.hpp"

namespace duo {

void Ctrl_BumperCirculoCamellos::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) {
    PlayEffect(audioCochque);
    if (engine::Animator* anim = animator.get()) anim->SetTrigger("agrandar");
}

}  // namespace duo
