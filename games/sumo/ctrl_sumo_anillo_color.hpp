#pragma once
// Ctrl_SumoAnilloCOlor: the colour ring in the middle of the arena, driven through the animator on its
// own object. Cerrar draws how long the ring takes to close (1.5 to 3.5 s) and speeds the 1 s closing
// clip to match ("velCerrar" = 1 / t); the clip's end (event Cerrado) gives the ring its next colour
// and opens it again (Cambiar, trigger "cambiar"); the opening clip's end (event Abierto) closes it once
// more while play runs, and otherwise leaves it open, in its colour, until the next round starts.
//
// The scene's clips (sumo_arena.cpp): the closing shrinks the ring to a third, onto the symbol in its
// middle, so the players see the change coming; the opening pops it back out in 0.3 s, overshooting a
// little, in the new colour.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Animator;
}

namespace duo {

class Ctrl_GameSumo;

class Ctrl_SumoAnilloCOlor : public engine::Component {
public:
    static constexpr float kMinCierre = 1.5f;
    static constexpr float kMaxCierre = 3.5f;

    engine::Ref<Ctrl_GameSumo> ctrlGame;

    void Cambiar();
    void Cerrar();
    // Animation events.
    void Abierto();
    void Cerrado();

    float tiempoCierre() const { return tiempoParaCambiar; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> animator;
    float tiempoParaCambiar = -1;
};

}  // namespace duo
