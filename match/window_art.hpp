#pragma once
// The pictures of the windows that close a match and a championship: the crown on a winner's head, the
// trophy and the glow that turns behind it.
#include "engine/ui/sprite.hpp"

namespace duo {

engine::SpriteRef Crown();
engine::SpriteRef Trophy();
engine::SpriteRef Glow();

}  // namespace duo
