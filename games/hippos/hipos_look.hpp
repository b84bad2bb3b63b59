#pragma once
// The Hippos table's measures, colours, draw order, physics surfaces and bite timing, shared by the
// scene's builders and by the actors that need a measure (the mouth's reach, the table's limits).
//
// The world: the camera shows 10.8 x 19.2 units around the origin, 100 logical pixels a unit. The table
// is a rounded pool with the centre line at y = 0; each hippo sits behind one end wall, its snout poking
// through onto the table, and a launcher in each side wall, on the centre line, rolls balls in.
// A hippo is built in its own frame, +y towards the table (the top hippo is turned half a turn).
//
// Choices, and why:
// - A 9.6 x 12.8 pool leaves 3.2 units at each end for a hippo head big enough to read at a glance
//   and to bite over the table; the corners are rounded so that no ball can sit out of every push.
// - The bite: the head lunges kAlcance forward over the table and its jaw opens kLargoMandibula in front
//   of the snout. The mouth (the trigger that eats) is the open jaw plus kDetrasLabio under the lunged
//   snout's front, as wide as the snout: what the player sees inside the open mouth is caught, while a
//   ball the head merely passed over is not, so a bite must be timed to a ball rather than swept blindly.
// - The mouth is open only from kAbre to kCierra of a bite kLargoBocado long: timing a bite to a ball
//   matters, and a player can bite at most about twice a second however fast they tap.
// - Balls roll without gravity on a slippery floor (drag 0.4, bounciness 0.8 against everything), so
//   they keep rolling through the mouths; each finished bite shakes them again.
#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "engine/physics2d/physics_material_2d.hpp"
#include "frame/palette.hpp"

namespace duo::hipos {

using engine::Color;

// The table, inside its walls.
inline constexpr float kMitadAncho = 4.8f;
inline constexpr float kMitadLargo = 6.4f;
inline constexpr float kRadioEsquina = 1.6f;
inline constexpr float kAnchoBaranda = 0.3f;

// A ball.
inline constexpr float kRadioPelota = 0.32f;
inline constexpr float kMasaPelota = 1;
inline constexpr float kDragPelota = 0.4f;

// A launcher sits beyond each side wall on the centre line; its launch area (the chute the balls cross as
// triggers, through the wall) reaches a little inside the table, so a ball turns solid only once it is
// wholly on the table.
inline constexpr float kDistLanzador = kMitadAncho + 0.9f;  // from the centre line to a launcher
inline constexpr float kEntradaZona = 0.2f;                 // how far the launch area reaches inside the wall
inline constexpr float kFondoZona = 1.5f;                   // the area's extent beyond that, outwards
inline constexpr float kAltoZona = 1.1f;
// A ball past these (from the centre, either way) has left the table and is removed.
inline constexpr float kLimiteX = kMitadAncho + 1.6f;
inline constexpr float kLimiteY = kMitadLargo + 1.2f;

// A hippo, in its own frame (origin on its end wall's line, +y towards the table).
inline constexpr float kAnchoHocico = 3.6f;
inline constexpr float kFrenteHocico = 0.3f;  // the resting snout's front, in front of the wall
inline constexpr float kFondoHocico = 1.2f;
inline constexpr float kAlcance = 1.2f;         // how far a bite lunges
inline constexpr float kLargoMandibula = 1.1f;  // the open jaw, in front of the snout
inline constexpr float kDetrasLabio = 0.4f;     // how far the mouth reaches back under the snout's front
inline constexpr float kAnchoBoca = 3.2f;       // the mouth that eats
// The open mouth, in the hippo's frame: from kBocaCerca to kBocaLejos in front of the wall's line.
inline constexpr float kBocaCerca = kFrenteHocico + kAlcance - kDetrasLabio;
inline constexpr float kBocaLejos = kFrenteHocico + kAlcance + kLargoMandibula;

// The bite, in seconds of scaled time.
inline constexpr float kLargoBocado = 0.5f;
inline constexpr float kAbre = 0.15f;
inline constexpr float kCierra = 0.30f;

// Physics layers: balls, and the trigger areas (mouths, launch areas), which meet balls only.
inline constexpr int kCapaMesa = 0;
inline constexpr int kCapaPelota = 8;
inline constexpr int kCapaSensor = 9;

inline constexpr engine::PhysicsMaterial2D kMaterialPelota{.friction = 0.05f, .bounciness = 0.8f};
inline constexpr engine::PhysicsMaterial2D kMaterialPared{.friction = 0.05f, .bounciness = 0.6f};

// Colours: a deep teal pool, hippos in their sides' colours, balls bright on it.
inline constexpr Color kFondo = Color::Hex(0x08161b);
inline constexpr Color kBaranda = Color::Hex(0x1c6d75);
inline constexpr Color kBarandaBorde = Color::Hex(0x4cc3c9);
inline constexpr Color kAgua = Color::Hex(0x103239);
inline constexpr Color kAguaClara = Color::Hex(0x17454d);
inline constexpr Color kMarca = Color(0.7f, 0.95f, 1, 0.3f);
inline constexpr Color kTubo = Color::Hex(0x051015);
inline constexpr Color kSombra = Color(0, 0, 0, 0.35f);

struct PielHipo {
    Color piel, oscura, clara;
};
inline constexpr PielHipo kPielAbajo{Color::Hex(0xff7f50), Color::Hex(0xb94726), Color::Hex(0xffb595)};
inline constexpr PielHipo kPielArriba{Color::Hex(0x4f8ff7), Color::Hex(0x2355b0), Color::Hex(0xa3c4ff)};
inline constexpr Color kBocaInterior = Color::Hex(0x5c1430);
inline constexpr Color kLengua = Color::Hex(0xe5587a);
inline constexpr Color kDiente = Color::Hex(0xfff6e6);
inline constexpr Color kOjo = Color::Hex(0xfdfcf7);
inline constexpr Color kPupila = Color::Hex(0x14161f);

// The balls' looks: two worth 1 (one pip), one worth 2 (two pips), and the black one (a minus sign).
inline constexpr Color kPelotaAmarilla = Color::Hex(0xffd23f);
inline constexpr Color kPelotaVerde = Color::Hex(0x45d483);
inline constexpr Color kPelotaRosa = Color::Hex(0xe35bd2);
inline constexpr Color kPelotaNegra = Color::Hex(0x17181e);
inline constexpr Color kBordeNegra = Color::Hex(0x8b90a3);
inline constexpr Color kMarcaOscura = Color::Hex(0x1d2233);
inline constexpr Color kMarcaClara = Color::Hex(0xfdf7ff);

// The floating labels' outlines: +1, +2, and 0 or less.
inline constexpr Color kContorno1 = Color::Hex(0x1f8a4c);
inline constexpr Color kContorno2 = Color::Hex(0xa02590);
inline constexpr Color kContornoN = Color::Hex(0x0b0c10);

// Draw order, back to front. Up to kOrdenCuerpo it is the still table and the hippos' bodies (which sit
// behind the end walls, where no ball goes), drawn once into a layer.
inline constexpr int kOrdenBaranda = 0;
inline constexpr int kOrdenAgua = 1;
inline constexpr int kOrdenMarca = 2;
inline constexpr int kOrdenCuerpo = 3;
inline constexpr int kOrdenSombra = 4;  // the balls' shadows and the ripple a bite leaves
inline constexpr int kOrdenPelota = 5;
inline constexpr int kOrdenBoca = 6;
inline constexpr int kOrdenCabeza = 7;

// The middle of hippo iJugador's open mouth (1: the top hippo) on the table, and whether a ball at a point
// of the table touches that mouth: what a bite catches.
inline glm::vec2 CentroBocaAbierta(int iJugador) {
    const float desdePared = (kBocaCerca + kBocaLejos) / 2;
    return {0, iJugador == 1 ? kMitadLargo - desdePared : desdePared - kMitadLargo};
}
inline bool EnBocaAbierta(int iJugador, glm::vec2 pelota) {
    const glm::vec2 desde = glm::abs(pelota - CentroBocaAbierta(iJugador));
    return desde.x < kAnchoBoca / 2 + kRadioPelota && desde.y < (kBocaLejos - kBocaCerca) / 2 + kRadioPelota;
}

}  // namespace duo::hipos
