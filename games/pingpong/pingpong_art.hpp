#pragma once
// The pictures of the Ping-pong table, drawn by code, and the game's own colours: a dark green table
// that neither side's colour (bottom red-orange, top blue) can be mistaken for, white lines, a white ball.
#include "engine/core/color.hpp"
#include "engine/ui/sprite.hpp"

namespace duo::pingpong {

inline constexpr engine::Color kFondo = engine::Color::Hex(0x0f1f1b);  // the floor around the table
inline constexpr engine::Color kMesa = engine::Color::Hex(0x1d5a48);
inline constexpr engine::Color kMesaBorde = engine::Color::Hex(0x16473a);
inline constexpr engine::Color kLinea = engine::Color::Hex(0xeaf2ec);
inline constexpr engine::Color kBola = engine::Color::Hex(0xfffdf6);

engine::SpriteRef MesaSprite();  // the playing surface with its lines, aspect of kTamMesa
engine::SpriteRef RedSprite();   // the net across the table, with its posts
engine::SpriteRef PelotaSprite();
engine::SpriteRef SombraSprite();
engine::SpriteRef RaquetaSprite(engine::Color lado);  // blade up, the handle's end at the bottom edge
engine::SpriteRef FlechaSprite();                     // a chevron pointing left
engine::SpriteRef AnilloSprite();                     // the stroke effect's ring
engine::SpriteRef ChispaSprite();                     // the stroke effect's sparks

}  // namespace duo::pingpong
