#pragma once
// The game's look: a town at night, a deep indigo sky with a pale moon behind dark houses with warm
// windows, a stone pavement below and the wooden eaves above the lane; ninjas in the sides' colours
// (bottom red-orange, top blue) with pale masks; steel spikes (triangles) and gold coins with a square
// hole (a circle), so shape alone tells them apart; the order the layers draw in.
#include "frame/palette.hpp"

namespace duo::ninjas::look {

using engine::Color;

inline constexpr Color kFondo = Color::Hex(0x0b0e1c);
inline constexpr Color kCieloAlto = Color::Hex(0x161a3a);
inline constexpr Color kCieloBajo = Color::Hex(0x2c2452);
inline constexpr Color kLuna = Color::Hex(0xf3ecd2);
inline constexpr Color kLunaHalo = Color(0.95f, 0.93f, 0.82f, 0.12f);
inline constexpr Color kCasa = Color::Hex(0x272b4f);
inline constexpr Color kCasaBorde = Color::Hex(0x353a66);
inline constexpr Color kTejado = Color::Hex(0x14172e);
inline constexpr Color kVentana = Color::Hex(0xffc861, 0.85f);
inline constexpr Color kVentanaApagada = Color::Hex(0x3a3f6b);
inline constexpr Color kAcera = Color::Hex(0x3b3f52);
inline constexpr Color kAceraBorde = Color::Hex(0x8a90a8);
inline constexpr Color kAceraJunta = Color::Hex(0x2c2f3e);
inline constexpr Color kAlero = Color::Hex(0x5a3b28);
inline constexpr Color kAleroBorde = Color::Hex(0xa8714a);
inline constexpr Color kFarol = Color::Hex(0xff5a4a);
inline constexpr Color kFarolLuz = Color::Hex(0xffd9a0);

inline constexpr Color kAbajoOscuro = Color::Hex(0xb23a18);
inline constexpr Color kArribaOscuro = Color::Hex(0x1f4fa8);
inline constexpr Color kMascara = Color::Hex(0xffe3cc);
inline constexpr Color kOjos = Color::Hex(0x14172e);
inline constexpr Color kCinta = Color::Hex(0xf4f1ea);

inline constexpr Color kAcero = Color::Hex(0xd5dbe6);
inline constexpr Color kAceroOscuro = Color::Hex(0x6c7489);
inline constexpr Color kOro = palette::kAccent;
inline constexpr Color kOroOscuro = Color::Hex(0xc48a12);

inline constexpr Color kGolpe = Color::Hex(0xff3b30);  // the score as spikes are hit

inline constexpr Color kBarra = palette::kInk;
inline constexpr Color kBarraProrroga = palette::kAccent;
inline constexpr Color kMarcoBarra = Color::Hex(0x0d1020);
inline constexpr Color kBordeBarra = Color::Hex(0x4a5070);

// Draw order, back to front.
inline constexpr int kOrdenCielo = 0;
inline constexpr int kOrdenLuna = 1;
inline constexpr int kOrdenCasas = 2;
inline constexpr int kOrdenVentanas = 3;
inline constexpr int kOrdenCalle = 4;
inline constexpr int kOrdenObjeto = 5;
inline constexpr int kOrdenExtremidad = 6;  // arms and legs, behind the body
inline constexpr int kOrdenNinja = 7;
inline constexpr int kOrdenNinjaDetalle = 8;
inline constexpr int kOrdenEfecto = 9;

}  // namespace duo::ninjas::look
