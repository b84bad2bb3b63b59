#pragma once
// The application's colours: dark table colours, bright rounded controls, and the two sides always
// apart (bottom red-orange, top blue).
#include "engine/core/color.hpp"

namespace duo::palette {

using engine::Color;

inline constexpr Color kBottom = Color::Hex(0xff6a3d);      // the bottom player
inline constexpr Color kTop = Color::Hex(0x3d8bff);         // the top player
inline constexpr Color kBackground = Color::Hex(0x171b26);  // behind every screen
inline constexpr Color kPanel = Color::Hex(0x262d3f);       // windows
inline constexpr Color kPanelLight = Color::Hex(0x323a50);
inline constexpr Color kInk = Color::Hex(0xf4f1ea);         // text on dark
inline constexpr Color kInkDim = Color::Hex(0xa9b0c2);
inline constexpr Color kAccent = Color::Hex(0xffd23f);      // highlights, crowns
inline constexpr Color kGood = Color::Hex(0x3ccf7a);
inline constexpr Color kNeutral = Color::Hex(0x56607a);     // secondary buttons
inline constexpr Color kShade = Color(0.03f, 0.04f, 0.07f, 0.78f);  // behind modal windows

}  // namespace duo::palette
