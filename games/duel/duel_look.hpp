#pragma once
// The duel's look: a dusty main street at dusk seen from above, each half faintly tinted towards its
// side's colour, a gunslinger at each end in the side's colour (bottom red-orange, top blue), and the
// layout of one half.
//
// Each half is built once, as the bottom player sees theirs, on a node at the half's centre; the top half's
// node is turned 180 degrees, so both players find the same things in the same places. Local positions
// are canvas pixels from the half's centre; the centre line is at y = +kMediaAltura.
#include <glm/glm.hpp>

#include "frame/palette.hpp"

namespace duo::duel::look {

using engine::Color;

inline constexpr Color kFondo = Color::Hex(0x1a0f0c);
inline constexpr Color kTierra = Color::Hex(0x3b2519);
inline constexpr Color kCalle = Color::Hex(0x4b2f1f);
inline constexpr Color kRodada = Color::Hex(0x3e2618);
inline constexpr Color kTablas = Color::Hex(0x2b1b13);
inline constexpr Color kJuntaTablas = Color::Hex(0x1f130d);
inline constexpr Color kLineaCentro = Color(0.96f, 0.85f, 0.66f, 0.45f);
inline constexpr Color kCactus = Color::Hex(0x2f6b4f);
inline constexpr Color kCactusLuz = Color::Hex(0x43906a);
inline constexpr Color kPiedra = Color::Hex(0x5b4030);
inline constexpr Color kSombra = Color(0, 0, 0, 0.35f);

inline constexpr Color kMadera = Color::Hex(0x7a4a2a);
inline constexpr Color kMaderaOscura = Color::Hex(0x4a2a16);
inline constexpr Color kClavo = Color::Hex(0xd9b57a);
inline constexpr Color kLetra = Color::Hex(0xfff1d0);
inline constexpr Color kContornoLetra = Color::Hex(0x2a160c);

inline constexpr Color kSombreroAla = Color::Hex(0x9a6a40);
inline constexpr Color kSombreroCopa = Color::Hex(0x7a4e2c);
inline constexpr Color kPiel = Color::Hex(0xe8b07f);
inline constexpr Color kPelo = Color::Hex(0x3a2416);
inline constexpr Color kMetal = Color::Hex(0x2b2f3a);
inline constexpr Color kMetalLuz = Color::Hex(0x8a93a6);
inline constexpr Color kCulata = Color::Hex(0x5a3a22);
inline constexpr Color kFogonazo = Color::Hex(0xffd23f);
inline constexpr Color kFogonazoCentro = Color::Hex(0xfff6c9);
inline constexpr Color kHumo = Color(0.86f, 0.84f, 0.8f, 0.8f);
inline constexpr Color kPolvo = Color(0.78f, 0.62f, 0.45f, 0.85f);
inline constexpr Color kMareo = Color::Hex(0xfff1d0);
inline constexpr Color kEstrella = Color::Hex(0xffd23f);

inline constexpr Color kFalta = Color::Hex(0xe5484d);
inline constexpr Color kFaltaBorde = Color::Hex(0x7a1418);
inline constexpr Color kBombillaApagada = Color::Hex(0x3a3240);
inline constexpr Color kBombillaFalta = Color::Hex(0xff5a4d);
inline constexpr Color kRadio = Color::Hex(0xb5763c);
inline constexpr Color kRadioFrente = Color::Hex(0xe9c99a);

// The side's colours: main, dark and light.
struct Colores {
    Color principal, oscuro, claro;
};
inline constexpr Colores kAbajo{palette::kBottom, Color::Hex(0xb8401c), Color::Hex(0xffb08f)};
inline constexpr Colores kArriba{palette::kTop, Color::Hex(0x1f5fc2), Color::Hex(0x9cc4ff)};

// One half, in its own node's pixels.
inline constexpr float kMediaAltura = 480;
inline constexpr glm::vec2 kPosCartel{0, 220};  // the word display, where the countdown shows too
inline constexpr glm::vec2 kTamCartel{820, 250};
inline constexpr glm::vec2 kTamTextoCartel = kTamCartel - glm::vec2(90, 50);
inline constexpr float kTamLetra = 170;  // at most: the longest word of a language sets it
inline constexpr glm::vec2 kPosTirador{0, -170};
inline constexpr glm::vec2 kPosInsignia{-375, -255};
inline constexpr float kTamInsignia = 200;
inline constexpr glm::vec2 kPosBombillas{375, -300};
inline constexpr glm::vec2 kPosRadio{375, -95};
inline constexpr glm::vec2 kTamFalta{880, 300};
inline constexpr float kLargoEstela = 420;  // the bullet's streak, from the muzzle of the aimed gun to the centre line

}  // namespace duo::duel::look
