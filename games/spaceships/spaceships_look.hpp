#pragma once
// The game's look: deep space, each half faintly lit in its side's colour, a field of stars, a portal at
// the spawn point, ships in the sides' colours (bottom red-orange, top blue) with shields of the same
// hue, brown-grey rocks, and the energy bars; the order the layers draw in.
//
// The energy bar is green while a quarter or more is left and red below, where a warning sign beside it
// also blinks (the sign, not the colour alone, tells a colour-blind player).
#include "frame/palette.hpp"

namespace duo::naves::look {

using engine::Color;

inline constexpr Color kFondo = Color::Hex(0x060914);
inline constexpr Color kBrilloArriba = Color::Hex(0x0f2452);  // the top edge of the upper half
inline constexpr Color kBrilloAbajo = Color::Hex(0x3a1420);   // the bottom edge of the lower half
inline constexpr Color kEstrella = Color::Hex(0xe8eeff);
inline constexpr Color kLinea = Color(0.62f, 0.7f, 0.95f, 0.22f);
inline constexpr Color kPortal = Color::Hex(0x9b5de5);
inline constexpr Color kPortalBrillo = Color::Hex(0x4cc9f0);
inline constexpr Color kPortalCentro = Color::Hex(0x02030a);

inline constexpr Color kArribaOscuro = Color::Hex(0x1f4fa8);
inline constexpr Color kArribaClaro = Color::Hex(0x9cc4ff);
inline constexpr Color kAbajoOscuro = Color::Hex(0xb23a18);
inline constexpr Color kAbajoClaro = Color::Hex(0xffb08f);
inline constexpr Color kCabina = Color::Hex(0xe8f6ff);
inline constexpr Color kMotor = Color::Hex(0x3a4256);
inline constexpr Color kLlama = Color::Hex(0xfff3b0);
inline constexpr Color kDestello = Color::Hex(0xff2e2e);

inline constexpr Color kRoca = Color::Hex(0x8d7b68);
inline constexpr Color kRocaOscura = Color::Hex(0x5e4f42);
inline constexpr Color kRocaBorde = Color::Hex(0x3b3129);
inline constexpr Color kRocaClara = Color::Hex(0xb3a08a);

inline constexpr Color kEnergia = palette::kGood;
inline constexpr Color kEnergiaBaja = Color::Hex(0xff3b30);
inline constexpr Color kMarcoBarra = Color::Hex(0x121828);
inline constexpr Color kBordeBarra = Color::Hex(0x3a4866);
inline constexpr Color kAviso = palette::kAccent;

// Draw order, back to front.
inline constexpr int kOrdenFondo = 0;
inline constexpr int kOrdenEstrellas = 1;
inline constexpr int kOrdenLinea = 2;
inline constexpr int kOrdenPortal = 3;
inline constexpr int kOrdenMotor = 4;
inline constexpr int kOrdenAlas = 5;
inline constexpr int kOrdenCasco = 6;
inline constexpr int kOrdenCabina = 7;
inline constexpr int kOrdenDestello = 8;
inline constexpr int kOrdenAsteroide = 9;
inline constexpr int kOrdenEscudo = 10;
inline constexpr int kOrdenEfecto = 11;

}  // namespace duo::naves::look
