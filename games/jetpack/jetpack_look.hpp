#pragma once
// The game's look: two night-time lanes, the bottom one warmed towards red-orange and the top one cooled
// towards blue, with a skyline drifting behind and striped floors and ceilings rushing past; pilots in
// their side's colours; dark spiked mines with a blinking light, gold coins marked with a star, silver
// missiles with red fins, and a yellow warning sign with a "!" where a missile will come. Every hazard
// differs from a coin by its shape, not only its colour. The order the layers draw in.
#include "frame/palette.hpp"

namespace duo::jetpack::look {

using engine::Color;

inline constexpr Color kFondo = Color::Hex(0x0b0d1a);
inline constexpr Color kCieloAbajo = Color::Hex(0x2a1430);  // the bottom lane, at its floor
inline constexpr Color kCieloArriba = Color::Hex(0x101c3d);  // the top lane, at its floor
inline constexpr Color kCieloAlto = Color::Hex(0x0d1124);   // either lane, at its ceiling
inline constexpr Color kEdificio = Color::Hex(0x1c1f3a);
inline constexpr Color kEdificioLejano = Color::Hex(0x151830);
inline constexpr Color kVentana = Color::Hex(0xffd98a, 0.55f);
inline constexpr Color kPared = Color::Hex(0x2e3350);
inline constexpr Color kParedBorde = Color::Hex(0x5a6390);
inline constexpr Color kFranja = Color::Hex(0x3d4470);
inline constexpr Color kBanda = Color::Hex(0x080a14);  // between the lanes and at the edges

inline constexpr Color kAbajoOscuro = Color::Hex(0xb23a18);
inline constexpr Color kAbajoClaro = Color::Hex(0xffb08f);
inline constexpr Color kArribaOscuro = Color::Hex(0x1f4fa8);
inline constexpr Color kArribaClaro = Color::Hex(0x9cc4ff);
inline constexpr Color kMetal = Color::Hex(0xb8c0cc);
inline constexpr Color kMetalOscuro = Color::Hex(0x5c6474);
inline constexpr Color kVisor = Color::Hex(0x1d2233);
inline constexpr Color kLlama = Color::Hex(0xfff3b0);
inline constexpr Color kLlamaAlt = Color::Hex(0xff8c1a);
inline constexpr Color kDestello = Color::Hex(0xff2e2e);

inline constexpr Color kMina = Color::Hex(0x7a1c2e);
inline constexpr Color kMinaBorde = Color::Hex(0xd0435e);
inline constexpr Color kMinaCentro = Color::Hex(0x22243a);
inline constexpr Color kMinaLuz = Color::Hex(0xff3b30);
inline constexpr Color kMoneda = palette::kAccent;
inline constexpr Color kMonedaBorde = Color::Hex(0xe09a00);
inline constexpr Color kMonedaMarca = Color::Hex(0xfff3b0);
inline constexpr Color kMisil = Color::Hex(0xd9dde3);
inline constexpr Color kMisilAleta = Color::Hex(0xe63946);
inline constexpr Color kAviso = palette::kAccent;
inline constexpr Color kAvisoMarca = Color::Hex(0x1d2233);
inline constexpr Color kFuego = Color::Hex(0xffd23f);
inline constexpr Color kFuegoAlt = Color::Hex(0xff5a1f);
inline constexpr Color kHumo = Color::Hex(0x4a5060, 0.8f);

inline constexpr Color kTiempo = palette::kInk;
inline constexpr Color kProrroga = palette::kAccent;
inline constexpr Color kMarcoTiempo = Color::Hex(0x1a1e33);
inline constexpr Color kPerdida = Color::Hex(0xff5a5f);

// Draw order, back to front. The sky's gradient and the walls' bodies, which never move or change, come
// first so that they form one still layer, drawn once and copied; nothing drawn later that overlaps them
// was drawn under them before (the walls' edges, over the buildings' feet, stay with the stripes).
inline constexpr int kOrdenQuieto = -1;
inline constexpr int kOrdenCielo = 0;  // the stars
inline constexpr int kOrdenLejano = 1;
inline constexpr int kOrdenEdificios = 2;
inline constexpr int kOrdenParedes = 3;
inline constexpr int kOrdenMoneda = 4;
inline constexpr int kOrdenMina = 5;
inline constexpr int kOrdenMisil = 6;
inline constexpr int kOrdenAviso = 7;
inline constexpr int kOrdenLlama = 8;
inline constexpr int kOrdenPersonaje = 9;
inline constexpr int kOrdenEfecto = 10;

}  // namespace duo::jetpack::look
