/*
 * Turns each call into animator triggers or particle playback, skipping a part whose reference is
 * empty. Dust and sweat run until PararParticulas, while the confetti is a single emission.
 */
#include "games/turtlerace/ctrl_tortuga.hpp"

#include "engine/anim/animator.hpp"
#include "engine/render/particle_system.hpp"

namespace duo {

void Ctrl_Tortuga::ActivarPolvo() {
    if (engine::ParticleSystem* polvo = partPolvo.get()) polvo->Play();
}

void Ctrl_Tortuga::ActivarSudor() {
    if (engine::ParticleSystem* sudor = partSudor.get()) sudor->Play();
}

// Stops both effects without asking which is playing; Start calls it too, so a figure begins with
// neither.
void Ctrl_Tortuga::PararParticulas() {
    if (engine::ParticleSystem* polvo = partPolvo.get()) polvo->Stop();
    if (engine::ParticleSystem* sudor = partSudor.get()) sudor->Stop();
}

void Ctrl_Tortuga::Celebrar() {
    constexpr int kConfeti = 60;
    if (engine::ParticleSystem* confeti = partConfeti.get()) confeti->Emit(kConfeti);
}

void Ctrl_Tortuga::Correr() {
    if (engine::Animator* animator = anim.get()) {
        animator->ResetTrigger("parar");
        animator->SetTrigger("correr");
    }
}

void Ctrl_Tortuga::Parar() {
    if (engine::Animator* animator = anim.get()) {
        animator->ResetTrigger("correr");
        animator->SetTrigger("parar");
    }
}

}  // namespace duo
