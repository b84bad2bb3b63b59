#pragma once
// The table's geometry, in table pixels: the table node sits at the screen's centre, so a point (x, y) of
// the table is drawn at (540 + x, 960 + y) of the 1080 x 1920 screen. Everything that is placed on the
// table (stands, ball places, labels) and the flight clips read these numbers, so they agree.
#include <array>
#include <glm/glm.hpp>

#include "games/pingpong/pos_pelota.hpp"

namespace duo::pingpong {

inline constexpr glm::vec2 kCentroMesa{540, 960};  // screen point of the table's origin
inline constexpr glm::vec2 kTamMesa{840, 1120};    // the playing surface
inline constexpr float kLadoX = 210;               // half the distance between a left and a right place

// Where the ball is struck at each place (posPelota order): just inside each end of the table.
inline constexpr float kFondoPelota = 500;
inline constexpr std::array<glm::vec2, kNumPosPelota> kPuntoPelota{
    {{-kLadoX, kFondoPelota}, {kLadoX, kFondoPelota}, {-kLadoX, -kFondoPelota}, {kLadoX, -kFondoPelota}}};

// A paddle's hand, behind its end of the table; the blade reaches forward to the ball's place.
inline constexpr float kFondoPala = 590;
inline constexpr float kAlcanceRaqueta = 90;  // from the hand to the blade's centre
inline constexpr float kTamRaqueta = 130;     // the racket picture's square
inline constexpr float kTamPelota = 42;       // the ball at table height

// The players' strips outside the table: buttons and score, in screen pixels.
inline constexpr float kAltoFranja = 300;
inline constexpr glm::vec2 kTamBoton{400, 250};
inline constexpr float kBotonX = 300;  // from the screen's centre line to a button's centre
inline constexpr float kBotonY = 160;  // from the screen edge to a button's centre

}  // namespace duo::pingpong
