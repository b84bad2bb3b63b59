#pragma once
// Where everything of Camels stands, in world units: the camera shows 10.8 x 19.2 around the origin, 100
// logical pixels a unit. The race track runs across the middle of the screen; each player's field fills
// their half, with the launcher at their own edge and the holes towards the track.
//
// A field is given in its player's frame: the bottom player's is the world's, the top player's is the same
// field turned 180 degrees about the origin, so both players see the same field from their seat.
//
// Choices, and why:
// - Balls run straight (no gravity on a table seen from above) and slow down by drag, so the arrow's angle
//   decides where a ball goes. The holes stand in a fan round the launcher, each on a bearing of its own
//   (positive angles turn the arrow to its player's left): the 1-point holes near and wide, from 46 degrees
//   out to the sweep's ends at 60; the 2-point one at the left, about 22 to 38; the 3-point one at the
//   right and far, about -26 to -32; the 5-point one straight ahead and farthest, -4 to 4, the better the
//   smaller. At 120 degrees a second the arrow's 4 degrees a frame still stop on the 5-point hole's
//   bearing once each sweep.
// - The moving bumper crosses the line to the 5-point hole and blocks it about half of the time; its path
//   ends short of the line to the 3-point hole.
// - The drain runs along the whole far wall: a ball that misses every hole is gone, rather than bouncing
//   back into the near holes for a point it never aimed at.
// - The circular bumpers stand between the holes' bearings, two by the drain either side of the 5-point
//   hole and two among the near holes; they pop stray balls back into play, now and then into a hole.
// - Balls pass through each other: each shot is the player's own, and a ball that bounced back and stopped
//   does not spoil the next aim (against the computer a player aiming at the 5-point hole made half as many
//   points a ball when balls collided).
// - The camels walk from kSalidaX to kMetaX (the tips of their noses), 7 units for 50 points, clear of the
//   pause button at the right end of the centre line.
#include <array>
#include <glm/glm.hpp>

namespace duo::camellos {

inline constexpr float kPixelesPorUnidad = 100;
inline constexpr glm::vec2 kCentroPantalla{540, 960};  // the world's origin on the screen

// The race track: two lanes either side of the centre line.
inline constexpr float kMitadPista = 1.45f;
inline constexpr float kCarril = 0.72f;  // each lane's middle, from the centre line
inline constexpr float kSalidaX = -3.7f;
inline constexpr float kMetaX = 3.3f;

// A field, in its player's frame.
inline constexpr float kMedioAncho = 4.95f;  // inside the side walls
inline constexpr float kFondo = -9.25f;      // the wall behind the launcher
inline constexpr float kFrente = -1.75f;     // the far wall, next to the track
inline constexpr float kBaranda = 0.22f;     // the rail round the field
inline constexpr float kHondoDesague = 0.42f;
inline constexpr glm::vec2 kLanzador{0, -8.45f};  // the arrow's pivot, where balls leave
inline constexpr float kLargoFlecha = 1.25f;
inline constexpr float kRadioBola = 0.22f;

struct Agujero {
    glm::vec2 en;
    float radio;  // the hole as drawn; a ball drops in once its centre is over it
    int puntos;
};
inline constexpr std::array<Agujero, 5> kAgujeros{{
    {{0, -3.05f}, 0.42f, 5},
    {{2.8f, -3.4f}, 0.46f, 3},
    {{-1.95f, -4.75f}, 0.5f, 2},
    {{-2.55f, -6.95f}, 0.7f, 1},
    {{2.55f, -6.95f}, 0.7f, 1},
}};

struct Tope {
    glm::vec2 en;
    float radio;
};
inline constexpr std::array<Tope, 4> kTopes{{
    {{-1.25f, -2.75f}, 0.36f},
    {{1.45f, -2.75f}, 0.36f},
    {{-3.05f, -5.05f}, 0.36f},
    {{3.25f, -5.25f}, 0.36f},
}};

// The moving bumper: a bar travelling between two points across the line to the 5-point hole.
inline constexpr glm::vec2 kBumperDesde{-1.5f, -4.35f};
inline constexpr glm::vec2 kBumperHasta{1.5f, -4.35f};
inline constexpr glm::vec2 kBumperTam{1.15f, 0.32f};

// Screen pixels either side of the centre line that belong to neither half: none, the line itself
// excepted (the pause button on it takes its own touches).
inline constexpr float kBandaMuerta = 0;

// Physics layers: balls meet the table, not each other; holes and drains meet balls only.
inline constexpr int kCapaBola = 8;
inline constexpr int kCapaMesa = 9;
inline constexpr int kCapaSensor = 10;

// A point of a field in its player's frame, in the world: the top player's field is turned half round.
inline glm::vec2 EnMundo(int iJugador, glm::vec2 p) { return iJugador == 2 ? -p : p; }

}  // namespace duo::camellos
