#pragma once
// Where everything of Space ships stands, in world units: the camera shows 10.8 x 19.2 around the origin,
// 100 logical pixels a unit, and the spawn point of the asteroids is the origin, exactly midway between
// the ships. The sizes the physics and the look share, and the physics layers.
//
// Choices, and why:
// - Each ship stands kDistanciaNave from the spawn point, on the screen's long axis. An asteroid touches
//   a ship when their circles meet, at most kRadioNave + 1.2 x kRadioAsteroide from the ship's centre, so
//   even the fastest wave of the first rounds (speed 5) takes over a second to arrive: 5.25 units at
//   5 units a second.
// - The ship's own circle (kRadioNave) is smaller than the computer's smallest detector (1.5), so a late
//   detector still sees an asteroid a little before it hits.
// - The shield is drawn a little larger than the ship's circle, so a shattering asteroid bursts on it.
// - Asteroids that get past everything are removed once they are wholly off the screen (kLimite).
#include <glm/glm.hpp>

namespace duo::naves {

inline constexpr float kPixelesPorUnidad = 100;
inline constexpr glm::vec2 kCentroPantalla{540, 960};  // the world's origin on the screen

inline constexpr float kDistanciaNave = 6.6f;
inline constexpr float kRadioNave = 0.75f;
inline constexpr float kRadioAsteroide = 0.5f;  // at scale 1; each pair is scaled by 0.8 to 1.2
inline constexpr float kRadioEscudo = 1.2f;
inline constexpr float kRadioDetector = 2.26f;    // the computer's first detector
inline constexpr glm::vec2 kLimite{6.1f, 10.3f};  // half the screen plus an asteroid's largest radius

// Logical pixels either side of the centre line where a touch raises no shield: the pause button sits
// on the line, and a finger on it is not a finger holding a half.
inline constexpr float kMargenCentro = 75;

// Physics layers: asteroids meet the ships and the detector, and nothing else meets anything.
inline constexpr int kCapaNave = 8;
inline constexpr int kCapaAsteroide = 9;
inline constexpr int kCapaDetector = 10;

}  // namespace duo::naves
