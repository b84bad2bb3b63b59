#pragma once
// Ctrl_ObjNinjas: the mover on every spike and coin. While the match runs it carries its object along its
// street towards the ninja (the street's -x) at the street speed vAct, and removes it once it is past the
// left edge (kXRetirada). It moves in the street's own frame, so the top street's objects come at their
// ninja the same way however that street is turned. The templates' movers are off; a clone's is switched
// on as it is made.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace duo {

class Ctrl_GameNinjas;

class Ctrl_ObjNinjas : public engine::Component {
public:
    static constexpr const char* kTagPinchos = "pinchos";
    static constexpr const char* kTagMoneda = "moneda";

    engine::Ref<Ctrl_GameNinjas> game;

    bool EnJuego() const;

protected:
    void Update() override;
};

}  // namespace duo
