#pragma once
// Ctrl_DueloCruces: the crosses on a foul board's lit bulbs, so a lit bulb reads as a foul by its shape as
// well as by its colour. Cross i shows while the board has more than i bulbs lit.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Ctrl_MarcadorSumo;

class Ctrl_DueloCruces : public engine::Component {
public:
    engine::Ref<Ctrl_MarcadorSumo> marcador;
    std::vector<engine::Ref<engine::GameObject>> lCruces;  // in the board's lighting order

protected:
    void LateUpdate() override;
};

}  // namespace duo
