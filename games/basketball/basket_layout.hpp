#pragma once
// Where everything of a court stands, in the court's own units: the bottom court as its player sees it,
// x to the right, y up, the centre line of the screen at y = 0. The top court is the same court turned
// 180 degrees about the screen's centre, so its player sees it the same way from the other edge.
//
// Choices, and why:
// - The camera shows 5.4 x 9.6 units (kPixelesPorUnidad 200): at the game's real gravity (9.81) and 0.02
//   units a second per pixel of drag, the shots that drop into the hoop from every spawn point take
//   0.6 to 1 s, the second the preview line shows, and a drag of 250 to 450 pixels (more for a lob).
// - The ball is 90 pixels across; the hoop's opening (between the inner edges of the rim) is 1.6 ball
//   diameters, so a ball that drops in at 45 degrees or steeper goes through clean.
// - The spawn area lies left of the hoop, low enough that no good shot reaches the centre line, and near
//   enough that from all of it a ball can drop in at 45 degrees or steeper within the preview's second.
// - A basket is the ball's centre crossing the mouth line (kBajoAro under the rim) downwards, between the
//   rim's inner edges: past it, more than half the ball is below the rim, and it is in for good.
#include <glm/glm.hpp>

namespace duo::basket {

inline constexpr float kPixelesPorUnidad = 200;
inline constexpr float kMitadAlto = 4.8f;   // half the view's height: the camera's orthographic size
inline constexpr float kMitadAncho = 2.7f;  // half the screen's width
inline constexpr float kSueloY = -4.35f;    // the floor's surface

inline constexpr float kRadioPelota = 0.225f;
inline constexpr glm::vec2 kAro{1.65f, -2.0f};  // the middle of the rim
inline constexpr float kMitadAbertura = 0.36f;  // half the opening: 1.6 ball diameters in all
inline constexpr float kRadioAro = 0.04f;       // the rim's tube
inline constexpr float kBajoAro = 0.1f;         // the mouth line, under the rim
inline constexpr glm::vec2 kTablero{2.14f, -1.7f};
inline constexpr glm::vec2 kTamTablero{0.08f, 1.0f};
inline constexpr float kPosteX = 2.45f;

// The computer aims at the middle of the rim: a ball through it at 45 degrees or steeper clears the rim.
inline constexpr glm::vec2 kObjetivoCpu = kAro;
inline constexpr glm::vec2 kPosMin{-1.2f, -3.6f};  // the corners of the spawn area
inline constexpr glm::vec2 kPosMax{0.1f, -2.8f};

// Logical pixels either side of the centre line that belong to neither court (the pause button sits on
// the line).
inline constexpr float kMargenCentro = 75;

// Physics layers: balls meet the court (floor, walls, rim, board), never each other.
inline constexpr int kCapaCampo = 8;
inline constexpr int kCapaPelota = 9;

// A point of the bottom court on the screen, and the same point of the top court.
inline glm::vec2 EnPantalla(glm::vec2 local, bool arriba) {
    const glm::vec2 abajo = glm::vec2(540, 960) + kPixelesPorUnidad * local;
    return arriba ? glm::vec2(1080, 1920) - abajo : abajo;
}

}  // namespace duo::basket
