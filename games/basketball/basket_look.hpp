#pragma once
// The game's look: two gym halls seen from the side, each in its side's dark tone (bottom warm, top
// cool) with a wooden floor, a white board, a rim in the side's colour (bottom red-orange, top blue) and
// a white net; orange balls with dark seams, a yellow ring round the ball that waits to be thrown, and
// a white preview line that fades along the flight. The order the layers draw in; the physics surfaces.
//
// Surfaces, and why: the ball keeps half its speed along the normal (bounciness 0.5), so a ball off the
// rim or the board still has a chance to drop in but soon settles on the floor; no air drag, as the
// preview and the computer's estimates assume none.
#include "engine/physics2d/physics_material_2d.hpp"
#include "frame/palette.hpp"

namespace duo::basket::look {

using engine::Color;

inline constexpr Color kFondo = Color::Hex(0x0b0e17);
inline constexpr Color kParedAbajo = Color::Hex(0x2a1a1f);  // the bottom hall's back wall, at the floor
inline constexpr Color kParedAbajoAlta = Color::Hex(0x191521);
inline constexpr Color kParedArriba = Color::Hex(0x14223c);
inline constexpr Color kParedArribaAlta = Color::Hex(0x111828);
inline constexpr Color kPanel = Color(1, 1, 1, 0.035f);  // the wall's panels
inline constexpr Color kMarca = Color(1, 1, 1, 0.12f);
inline constexpr Color kSuelo = Color::Hex(0x9c6a3c);
inline constexpr Color kSueloOscuro = Color::Hex(0x70482a);
inline constexpr Color kTabla = Color(0, 0, 0, 0.18f);  // the floor's plank lines
inline constexpr Color kTablero = Color::Hex(0xeef2f7);
inline constexpr Color kPoste = Color::Hex(0x4a5468);
inline constexpr Color kRed = Color(1, 1, 1, 0.85f);
inline constexpr Color kPelota = Color::Hex(0xf3801f);
inline constexpr Color kPelotaBorde = Color::Hex(0x8a3a0c);
inline constexpr Color kCostura = Color::Hex(0x4a1f08);
inline constexpr Color kAura = palette::kAccent;
inline constexpr Color kLinea = Color(1, 1, 1, 0.9f);
inline constexpr Color kLineaFin = Color(1, 1, 1, 0);
inline constexpr Color kDivisoria = Color::Hex(0x06080e);

// Draw order, back to front. Up to kOrdenAroAtras it is the still hall, drawn once into a layer.
inline constexpr int kOrdenPared = 0;
inline constexpr int kOrdenMarca = 1;
inline constexpr int kOrdenPoste = 2;
inline constexpr int kOrdenTablero = 3;
inline constexpr int kOrdenAroAtras = 4;
inline constexpr int kOrdenLinea = 5;
inline constexpr int kOrdenAura = 6;
inline constexpr int kOrdenPelota = 7;
inline constexpr int kOrdenCostura = 8;
inline constexpr int kOrdenRed = 9;
inline constexpr int kOrdenAroDelante = 10;
inline constexpr int kOrdenSuelo = 11;
inline constexpr int kOrdenEfecto = 12;

inline constexpr engine::PhysicsMaterial2D kMaterialPelota{.friction = 0.4f, .bounciness = 0.5f};
inline constexpr engine::PhysicsMaterial2D kMaterialCampo{.friction = 0.4f, .bounciness = 0.5f};

}  // namespace duo::basket::look
