#pragma once
// The Slaps table's measures, colours and draw order, shared by the scene's builders.
//
// The world: the table lies in the plane z = 0, x to the right and y up the screen, seen straight from
// above; one world unit is 100 logical pixels. Each hand rests on its own side of the centre line with its
// fingers towards it (the top hand is turned half a turn), and its clips move it in its own frame: +y
// towards the other hand, -y back towards its own edge. Depth only orders the drawing: everything of the
// table is in one sorting layer and nearer (smaller z) draws later, so a raised hand passes over the other.
#include "engine/core/color.hpp"
#include "frame/palette.hpp"

namespace duo::slaps {

using engine::Color;

// Geometry, in world units. A hand is drawn at kEscalaMano times the measures below.
inline constexpr float kCasa = 2.7f;         // from the centre line to a resting palm's centre
inline constexpr float kEscalaMano = 1.2f;
inline constexpr float kAnchoPalma = 1.9f;
inline constexpr float kAltoPalma = 1.7f;
inline constexpr float kAnchoDedo = 0.38f;
inline constexpr float kAnchoManga = 1.6f;
inline constexpr float kLargoManga = 3.2f;
inline constexpr float kRetroceso = 3.0f;    // how far a dodge pulls the hand back, clear of a slap
inline constexpr float kApartadoLateral = 0.9f;  // and to the side, away from the thumb
inline constexpr float kAlzada = 0.6f;       // how far towards the camera a slap raises the hand

// Colours.
inline constexpr Color kFondo = Color::Hex(0x0e1420);
inline constexpr Color kMesa = Color::Hex(0x1b2d3a);
inline constexpr Color kMesaBorde = Color::Hex(0x2e4d5e);
inline constexpr Color kMesaVeta = Color(1, 1, 1, 0.035f);
inline constexpr Color kLinea = Color(0.85f, 0.95f, 1, 0.55f);
inline constexpr Color kSombra = Color(0, 0, 0, 0.38f);
inline constexpr Color kPielP1 = Color::Hex(0xe2a878);  // the top hand
inline constexpr Color kPielP2 = Color::Hex(0xf6c9a0);  // the bottom hand
inline constexpr Color kBordePiel = Color::Hex(0x8a5236);
inline constexpr Color kUna = Color(1, 1, 1, 0.45f);
inline constexpr Color kMarcaGolpe = Color::Hex(0xff2d2d);
inline constexpr Color kMetal = Color::Hex(0xc7d0dc);
inline constexpr Color kMetalOscuro = Color::Hex(0x59636f);
inline constexpr Color kBrillo = Color::Hex(0xfff3b0);
inline constexpr Color kColorP1 = palette::kTop;     // player 1 is the top hand
inline constexpr Color kColorP2 = palette::kBottom;  // player 2 the bottom one
inline constexpr Color kTextoOscuro = Color::Hex(0x0b0f18);

// Sorting layers of the world, back to front.
inline constexpr int kOrdenMesa = 0;
inline constexpr int kOrdenMarcas = 1;  // the centre line, the turn's glow
inline constexpr int kOrdenManos = 2;
inline constexpr int kOrdenEfectos = 3;

}  // namespace duo::slaps
