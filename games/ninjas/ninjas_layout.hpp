#pragma once
// Where everything of Ninjas stands, in world units, and the sizes the physics and the look share. The
// camera shows 8.1 x 14.4 units around the origin (kMediaAltura), 133 logical pixels a unit: closer than
// the kit's usual view, so the narrow hit boxes below still draw a runner and spikes of a good size.
//
// Each half of the screen holds one street, built in the street's own frame: x along the street, the
// ninja on the left and the objects coming from the right; y from the player's edge (-3.6) to the centre
// line (3.6). The top street is the bottom one turned half a turn against a human (so each player sees
// the same street the same way up) and the bottom one lifted into the top half in Solo (so the one human
// reads both upright). Both streets get the same objects at the same places, so both players run the
// same course.
//
// The street is a lane between the pavement (kSuelo) and the eaves of the houses (kTecho): a ninja runs
// on one of them, upright on the pavement or upside down under the eaves, and a jump takes it to the
// other one. Spikes stand on the pavement or hang from the eaves; coins float at the ninja's two heights
// and midway between them, where only a jump passes.
//
// Choices, and why:
// - The hit boxes are narrow (kCajaPinchos, kCajaNinja 0.4 units) and the street runs at 2 units a
//   second, so a spike takes 0.4 s to pass a ninja; a ninja leaves its height within the first 0.05 s of
//   a jump and reaches the other one in kTLlegada (0.45 s), so a jump made as late as 0.1 s before a
//   spike touches still clears it.
// - Spikes come at least 1 s apart, more than the 0.6 s a jump lasts, so every spike can be jumped.
// - The computer's zones look from kZonaDesde to kZonaHasta ahead of its ninja: an object crosses them in
//   0.55 s, just more than the 0.5 s between two of its decisions, so every object is seen at least once,
//   and the nearest place it is seen still leaves 0.05 s to leave the height before the object touches.
//   No longer: a decision that falls during a jump is lost (the jump is refused), and spikes it saw only
//   then are gone from the zone by the next one, which is what a player who jumps every spike beats.
// - Objects are made just off the right edge and removed just off the left one.
#include <array>
#include <glm/glm.hpp>

namespace duo::ninjas {

inline constexpr float kMediaAltura = 7.2f;  // the camera's half height
inline constexpr float kPixelesPorUnidad = 960 / kMediaAltura;
inline constexpr glm::vec2 kCentroPantalla{540, 960};  // the world's origin on the screen
inline constexpr float kAnchoPantalla = 1080 / kPixelesPorUnidad;
inline constexpr float kAltoCalle = kMediaAltura;
inline constexpr float kCentroCalle = kAltoCalle / 2;  // each street's centre from the origin, along y

inline constexpr float kSuelo = -1.8f;
inline constexpr float kTecho = 1.0f;

inline constexpr float kXNinja = -2.6f;
inline constexpr glm::vec2 kCajaNinja{0.4f, 0.8f};
inline constexpr float kYNinjaAbajo = kSuelo + 0.5f;
inline constexpr float kYNinjaArriba = kTecho - 0.5f;
inline constexpr float kTSalto = 0.6f;     // a jump, from the tap to the landing
inline constexpr float kTLlegada = 0.45f;  // from the tap to the other height

inline constexpr glm::vec2 kCajaPinchos{0.4f, 0.45f};
inline constexpr float kYPinchosAbajo = kSuelo + kCajaPinchos.y / 2;
inline constexpr float kYPinchosArriba = kTecho - kCajaPinchos.y / 2;
inline constexpr float kRadioMoneda = 0.2f;
// Coin heights: at the ninja's lower height, midway, at its upper height.
inline constexpr std::array<float, 3> kYMonedas{kYNinjaAbajo, (kYNinjaAbajo + kYNinjaArriba) / 2, kYNinjaArriba};

inline constexpr float kXSalida = 4.6f;
inline constexpr float kXRetirada = -4.8f;

// The computer's zones, ahead of its ninja; each covers one height band of the lane.
inline constexpr float kZonaDesde = kXNinja + 0.7f;
inline constexpr float kZonaHasta = kXNinja + 1.4f;
inline constexpr float kLimiteBajo = -0.85f;  // between the lower band and the middle one
inline constexpr float kLimiteAlto = 0.05f;   // between the middle band and the upper one
inline constexpr float kHuecoZonas = 0.05f;   // each side of a limit, so no object sits in two zones

// Physics layers: ninjas and zones meet spikes and coins, which meet each other; nothing else meets.
inline constexpr int kCapaNinja = 8;
inline constexpr int kCapaObjeto = 9;
inline constexpr int kCapaZona = 10;

// Logical pixels either side of the centre line that belong to neither jump button (the time bar and
// the pause button sit on the line).
inline constexpr float kMargenCentro = 50;

}  // namespace duo::ninjas
