#pragma once
// Ctrl_PackMonedasJetpack: a coin formation, its coins (Ctrl_MonedaJetpack) on child objects. It comes in
// at a random height of [minY, maxY), which each formation sets so that all its coins stay in the lane.
// Once the match is over it is removed kEsperaRetirar (1.6) seconds later, with whatever coins are left;
// a pause leaves it alone.
#include "games/jetpack/ctrl_objeto_carril_jetpack.hpp"

namespace duo {

class Ctrl_PackMonedasJetpack : public Ctrl_ObjetoCarrilJetpack {
protected:
    void Awake() override { Colocar(AlturaAleatoria()); }
    void Update() override;

private:
    bool retirada_ = false;
};

}  // namespace duo
