#pragma once
// "Scenes/Pingpong": the table seen from above, the two paddles and their stands, the four ball objects
// with their shadows and flight animations, the stroke effect, each player's buttons and score, and the
// shared match windows.
//
// The buttons, each under the hand it names as its player sees the table. posPelota's sides are the
// screen's, and the top player, facing the bottom edge, has their left hand on the screen's right:
//   BtnBottomLeft  (bottom, screen left)  -> palaAbajo.ClickLado(true), also the left arrow key
//   BtnBottomRight (bottom, screen right) -> palaAbajo.ClickLado(false), also the right arrow key
//   BtnTopLeft     (top, screen right)    -> palaArriba.ClickLado(false)
//   BtnTopRight    (top, screen left)     -> palaArriba.ClickLado(true)
// A button acts when the finger goes down on it, not when it lifts: the swing must start at the touch.
#include "frame/game_record.hpp"

namespace duo {

const GameRecord& PingPongRecord();

}  // namespace duo
