#pragma once
// The colours of Magic box: a deep violet table, each board's plate tinted with its side's colour (bottom
// red-orange, top blue), and six tile colours chosen to stay apart under the common forms of colour
// blindness (five from a widely used colour-blind-safe set, and white), each with its own symbol as well.
#include <vector>

#include "frame/palette.hpp"
#include "engine/core/color.hpp"

namespace duo::magic_palette {

using engine::Color;

inline constexpr Color kMesa = Color::Hex(0x1c1730);
inline constexpr Color kFranjaCentro = Color::Hex(0x262040);
inline constexpr Color kPlacaAbajo = Color::Hex(0x3a2231);
inline constexpr Color kPlacaArriba = Color::Hex(0x1f2b4d);
inline constexpr Color kBloqueInterior = Color::Hex(0x51476e);
// Part of a tile's colour it gives off itself, on top of the light it receives.
inline constexpr float kBrilloPropio = 0.22f;
inline constexpr Color kSimbolo = Color::Hex(0x14121f, 0.72f);

// lColores: yellow, sky blue, green, vermillion, purple, white.
inline std::vector<Color> ColoresFichas() {
    return {Color::Hex(0xf0e442), Color::Hex(0x56b4e9), Color::Hex(0x1fb384),
            Color::Hex(0xe8632b), Color::Hex(0xd883b8), Color::Hex(0xf4f1ea)};
}

}  // namespace duo::magic_palette
