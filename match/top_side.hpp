#pragma once
// What belongs to the top player. Against another human, it turns 180 degrees to face the top edge. In
// Solo the computer plays the top side: its controls are hidden (an inactive control takes no touch, so
// the human cannot act for the computer), while what the computer shows (its score, its banners) stays
// upright for the one human who reads it.
#include <glm/glm.hpp>

#include "engine/core/color.hpp"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace duo {

class MatchController;

enum class SoloView { Hidden, Upright };

// Decided when the scene is built, from the play mode the game was started in.
void TopSide(engine::GameObject& object, SoloView inSolo = SoloView::Hidden);
// The play mode of this match is Solo.
bool SoloMatch();

// The "CPU" marker on the computer's half, shown only in Solo, upright for the human; a long word shrinks
// to fit its 360-pixel box.
engine::Text& MakeCpuMarker(engine::Transform& hud, glm::vec2 at, float fontSize = 60);

// Each side's points on the HUD, in its side's colour, bound to the controller's score. The top label
// faces the top player (upright in Solo). Named "PuntosAbajo" and "PuntosArriba".
struct ScorePairLayout {
    glm::vec2 bottom;
    glm::vec2 top;
    float fontSize = 150;
    float alpha = 1;  // translucent labels let the table show through
    glm::vec2 size{220, 170};
};
void MakeScorePair(engine::Transform& hud, MatchController& game, const ScorePairLayout& layout);

}  // namespace duo
