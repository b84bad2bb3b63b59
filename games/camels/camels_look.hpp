#pragma once
// The game's look: a night fair in the desert. Dark felt fields, each faintly tinted towards its side's
// colour, inside wooden rails; black holes with a rim in the colour of their points and the points written
// in them (the number, not the colour, tells a colour-blind player); a sand track with a chequered finish;
// sandy camels wearing their side's blanket; balls in the sides' colours (bottom red-orange, top blue).
// The order the layers draw in, and the physics surfaces.
//
// Surfaces, and why: the walls give back half the speed along the normal, so a wide shot comes off the
// side rail and dies among the near holes instead of rattling round; the circular bumpers give back more
// than they get (1.2), so a ball that hits one pops away; balls barely grip, so they glance off cleanly.
#include "engine/physics2d/physics_material_2d.hpp"
#include "frame/palette.hpp"

namespace duo::camellos::look {

using engine::Color;

inline constexpr Color kFondo = Color::Hex(0x120d16);
inline constexpr Color kMadera = Color::Hex(0x7a4a26);
inline constexpr Color kMaderaClara = Color::Hex(0xb07a45);
inline constexpr Color kFieltroAbajo = Color::Hex(0x2b1820);
inline constexpr Color kFieltroAbajoLejos = Color::Hex(0x3a1d22);
inline constexpr Color kFieltroArriba = Color::Hex(0x16203a);
inline constexpr Color kFieltroArribaLejos = Color::Hex(0x1b2a4d);
inline constexpr Color kMarca = Color(0.95f, 0.88f, 0.75f, 0.16f);
inline constexpr Color kHueco = Color::Hex(0x050407);
inline constexpr Color kDesague = Color::Hex(0x0a0709);
inline constexpr Color kAvisoDesague = Color::Hex(0xe63946);

// The rim and number of each value's hole.
inline constexpr Color kPuntos1 = Color::Hex(0xd9d4c7);
inline constexpr Color kPuntos2 = Color::Hex(0x52d273);
inline constexpr Color kPuntos3 = Color::Hex(0x48cae4);
inline constexpr Color kPuntos5 = Color::Hex(0xffd23f);

inline constexpr Color kArena = Color::Hex(0xe3b866);
inline constexpr Color kArenaOscura = Color::Hex(0xc99a4a);
inline constexpr Color kArenaClara = Color::Hex(0xf2d28f);
inline constexpr Color kCamello = Color::Hex(0xb9803f);
inline constexpr Color kCamelloOscuro = Color::Hex(0x7d5126);
inline constexpr Color kCamelloClaro = Color::Hex(0xd9a766);
inline constexpr Color kOjo = Color::Hex(0x1d1410);

inline constexpr Color kTope = Color::Hex(0xff5fa2);
inline constexpr Color kTopeClaro = Color::Hex(0xffc2dd);
inline constexpr Color kBarra = Color::Hex(0xffd23f);
inline constexpr Color kBarraRaya = Color::Hex(0x2a2118);
inline constexpr Color kSombra = Color(0, 0, 0, 0.35f);

inline constexpr Color kAbajoOscuro = Color::Hex(0xb23a18);
inline constexpr Color kAbajoClaro = Color::Hex(0xffb08f);
inline constexpr Color kArribaOscuro = Color::Hex(0x1f4fa8);
inline constexpr Color kArribaClaro = Color::Hex(0x9cc4ff);
inline constexpr Color kTextoOscuro = Color::Hex(0x140d10);

inline Color DeLado(int iJugador) { return iJugador == 2 ? palette::kTop : palette::kBottom; }
inline Color OscuroDeLado(int iJugador) { return iJugador == 2 ? kArribaOscuro : kAbajoOscuro; }
inline Color ClaroDeLado(int iJugador) { return iJugador == 2 ? kArribaClaro : kAbajoClaro; }
inline Color DePuntos(int puntos) {
    return puntos >= 5 ? kPuntos5 : puntos == 3 ? kPuntos3 : puntos == 2 ? kPuntos2 : kPuntos1;
}

// Draw order, back to front. Up to kOrdenHueco it is the still table art, drawn once into a layer.
inline constexpr int kOrdenMadera = 0;
inline constexpr int kOrdenFieltro = 1;
inline constexpr int kOrdenMarca = 2;
inline constexpr int kOrdenHueco = 3;
inline constexpr int kOrdenSombra = 4;
inline constexpr int kOrdenPieza = 5;
inline constexpr int kOrdenBola = 6;
inline constexpr int kOrdenFlecha = 7;
inline constexpr int kOrdenCamello = 8;
inline constexpr int kOrdenEfecto = 9;

inline constexpr engine::PhysicsMaterial2D kMaterialPared{.friction = 0.05f, .bounciness = 0.5f};
inline constexpr engine::PhysicsMaterial2D kMaterialBola{.friction = 0.05f, .bounciness = 0.3f};
inline constexpr engine::PhysicsMaterial2D kMaterialTope{.friction = 0, .bounciness = 1.2f};
inline constexpr engine::PhysicsMaterial2D kMaterialBarra{.friction = 0.05f, .bounciness = 0.6f};

}  // namespace duo::camellos::look
