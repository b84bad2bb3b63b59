#pragma once
// Ctrl_Tortuga: a turtle figure. It walks on the spot while its scenery slides ("correr"), stands and
// breathes once the scenery has caught up ("parar"), and kicks up dust after a good tap or sweats after a
// poor one for as long as it walks. At the finish the winner bursts a shower of confetti.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace duo {

class Ctrl_Tortuga : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> partSudor, partPolvo, partConfeti;
    engine::Ref<engine::Animator> anim;  // the triggers "correr" and "parar"

    void ActivarPolvo();
    void ActivarSudor();
    void PararParticulas();
    // The winner's confetti, once.
    void Celebrar();
    // The walk: "correr" set, and a "parar" still pending cleared, so it cannot stop the walk at once.
    void Correr();
    // The stop: "correr" cleared (one left pending from a tap while walking would start it again) and
    // "parar" set.
    void Parar();

protected:
    void Start() override { PararParticulas(); }
};

}  // namespace duo
