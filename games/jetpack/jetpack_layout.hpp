#pragma once
// Where everything of Jetpack stands. The camera shows 10.8 x 19.2 world units around the origin, 100
// logical pixels a unit. Each lane is an object scaled by kEscalaCarril, so one unit of a lane is one
// logical pixel: the lane objects' positions and speeds are in those units, and the lane's x runs across
// the screen from -540 to 540. Player 1's lane fills the bottom half, upright; player 2's fills the top
// half turned 180 degrees, so that its local y grows towards the centre line, as seen from the top edge.
//
// Choices, and why:
// - 100 lane units to a world unit make the computer's look-ahead (25 x its world speed, in lane
//   units) a quarter of a second.
// - The lane is 680 units high between its floor and its ceiling; mines, coins and missiles keep within
//   [-280, 280], their own sizes within the walls, so everything can be reached and dodged.
// - Objects come in just beyond the right edge (kXEntrada; coin formations by their own width) and are
//   removed once wholly past the left one (kXSalida), so none pops into view or lingers unseen.
// - A missile starts kXMisil out: at four times the speed it comes into view about 2.2 s after its
//   warning, 0.2 s after the warning has gone, and reaches the character 3.6 s after it.
// - The character flies at kXPersonaje, a little left of the middle, so more than half the lane lies
//   ahead of it.
#include <glm/glm.hpp>

namespace duo::jetpack {

inline constexpr float kEscalaCarril = 0.01f;
inline constexpr float kDistanciaCarril = 4.6f;  // world units from the centre line to a lane's middle
inline constexpr float kMedioAnchoCarril = 540;
inline constexpr float kMedioAltoCarril = 340;  // from the lane's middle to its floor and its ceiling
inline constexpr float kGrosorPared = 30;

inline constexpr float kMinY = -280;
inline constexpr float kMaxY = 280;
inline constexpr float kXEntrada = 620;
inline constexpr float kXSalida = -700;
inline constexpr float kXMisil = 1860;
inline constexpr float kXAviso = 470;  // the warning sign, by the right edge

inline constexpr float kXPersonaje = -300;
inline constexpr glm::vec2 kTamPersonaje{72, 136};  // the character's box, about its drawing
inline constexpr float kEscalaPiloto = 1.2f;        // the pilot's drawing, made 114 lane units high
inline constexpr float kRadioMina = 44;
inline constexpr float kRadioMoneda = 22;
inline constexpr float kPasoMonedas = 56;  // between the coins of a formation
inline constexpr glm::vec2 kTamMisil{130, 38};

// The computer's zones: five bands across its lane, kAltoZona high, from kXZona.x to kXZona.y; listed
// middle first, so that when every band scores the same the computer flies in the middle.
inline constexpr float kAltoZona = 130;
inline constexpr float kAlturasZonas[] = {0, 130, -130, 260, -260};
inline constexpr glm::vec2 kXZona{-360, 220};

// The screen: the centre line, and the margin either side of it where a finger belongs to neither half
// (the pause button sits on it).
inline constexpr glm::vec2 kCentroPantalla{540, 960};
inline constexpr float kPixelesPorUnidad = 100;
inline constexpr float kMargenCentro = 75;

// Physics layers: characters meet the walls and the lane objects; coins meet mines; the zones meet
// every lane object; nothing else meets anything.
inline constexpr int kCapaPersonaje = 8;
inline constexpr int kCapaPared = 9;
inline constexpr int kCapaMina = 10;
inline constexpr int kCapaMoneda = 11;
inline constexpr int kCapaMisil = 12;
inline constexpr int kCapaZona = 13;

}  // namespace duo::jetpack
