#pragma once
// Ctrl_ProgresoTorneo: the championship's progress on the end window: one mark per round, in round order,
// painted in the colour of the round's winner (colorGana1 for the bottom player, colorGana2 for the top
// one) with an arrow head pointing at the winner's side, so it reads without colours too; a drawn round
// is grey with an equals sign; a round not yet played is white. The arrow of lFlechas under a mark points at the next round; after the last round none
// shows. Marks beyond the championship's rounds (fewer than seven games built) are hidden.
//
// The end window calls Iniciar once it has recorded the round just played.
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {
class Image;
}

namespace duo {

class Ctrl_ProgresoTorneo : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> lRellenos;
    std::vector<engine::Ref<engine::Image>> lFlechas;
    engine::Color colorGana1, colorGana2;
    // The pictures of a mark: a round not played, one the bottom player won, one the top player won.
    engine::SpriteRef spriteSinJugar, spriteGana1, spriteGana2, spriteEmpate;

    void Iniciar();
};

}  // namespace duo
