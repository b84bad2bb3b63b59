#pragma once
// The end window's result figure of one player: hidden until its animator gets the trigger "win" (a
// cheering face and the winning caption), "lose" (a downcast face and the losing caption) or "draw" (a
// level face and "Draw!").
#include <glm/glm.hpp>

#include "engine/core/ref.hpp"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace duo {

engine::Ref<engine::Animator> BuildResultFigure(engine::Transform& parent, glm::vec2 at, const char* winKey,
                                                const char* loseKey);

}  // namespace duo
