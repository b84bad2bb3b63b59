#pragma once
// The game's look: a dark walnut board with a lighter wooden rail and divider, each half faintly tinted
// towards its side's colour, and discs in the colour of the side they count for (bottom red-orange, top
// blue), each with that side's symbol (a dot for the bottom, a diamond for the top) so that they read
// without colour; the order the board's layers draw in; the physics surfaces.
//
// Surfaces, and why: discs and wood return 0.6 of the speed along the normal (bounciness mixes as the
// larger of the two), so a disc knocks another aside and loses pace off the rail instead of ringing round
// the board; they barely grip, so a glancing disc slides on.
#include "engine/physics2d/physics_material_2d.hpp"
#include "frame/palette.hpp"

namespace duo::slingpuck::look {

using engine::Color;

inline constexpr Color kBackground = Color::Hex(0x120c09);
inline constexpr Color kRail = Color::Hex(0x8a5a36);
inline constexpr Color kRailEdge = Color::Hex(0xd9a066);
inline constexpr Color kSurfaceBottom = Color::Hex(0x2e1d16);
inline constexpr Color kSurfaceTop = Color::Hex(0x1d1f2b);
inline constexpr Color kGrain = Color(1, 0.86f, 0.7f, 0.05f);
inline constexpr Color kMarking = Color(1, 0.9f, 0.75f, 0.3f);
inline constexpr Color kShadow = Color(0, 0, 0, 0.4f);
inline constexpr Color kBottomDark = Color::Hex(0xb93a16);
inline constexpr Color kBottomLight = Color::Hex(0xffb596);
inline constexpr Color kTopDark = Color::Hex(0x1d56b5);
inline constexpr Color kTopLight = Color::Hex(0xb0d0ff);
inline constexpr Color kSymbol = Color::Hex(0xfff8ee);
inline constexpr Color kBand = Color::Hex(0xf2e6d0);  // the pulled band, gold once the pull is full
inline constexpr Color kArrow = Color(1, 1, 1, 0.85f);

// Draw order, back to front.
inline constexpr int kOrderRail = 0;
inline constexpr int kOrderSurface = 1;
inline constexpr int kOrderMarking = 2;
inline constexpr int kOrderShadow = 3;
inline constexpr int kOrderDivider = 4;
inline constexpr int kOrderBand = 5;
inline constexpr int kOrderDisc = 6;
inline constexpr int kOrderArrow = 8;
inline constexpr int kOrderEffect = 9;

inline constexpr engine::PhysicsMaterial2D kWoodMaterial{.friction = 0.1f, .bounciness = 0.6f};
inline constexpr engine::PhysicsMaterial2D kDiscMaterial{.friction = 0.1f, .bounciness = 0.6f};

}  // namespace duo::slingpuck::look
