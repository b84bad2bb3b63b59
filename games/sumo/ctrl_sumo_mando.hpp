#pragma once
// Ctrl_SumoMando: one player's panel of colour buttons. Each button is bound in the scene to ClickBoton
// with its colour's index in the ring's palette, and the press goes to the match as that player's.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace duo {

class Ctrl_GameSumo;

class Ctrl_SumoMando : public engine::Component {
public:
    int numPlayer = 1;
    engine::Ref<Ctrl_GameSumo> ctrlGame;

    void ClickBoton(int iBoton);
};

}  // namespace duo
