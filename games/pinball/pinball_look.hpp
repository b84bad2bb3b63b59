#pragma once
// The game's look: a deep indigo table (the colour of the game's icon) with a violet rail, each half
// faintly tinted towards its side's colour, flippers in the sides' colours (bottom red-orange, top blue)
// with each side's symbol on their pivots (a dot at the bottom, a diamond at the top) so that they read
// without colour, a gold bumper, a steel cannon with a pink barrel and a bright ball; the order the
// table's layers draw in; the physics surfaces.
//
// Surfaces, and why: the flippers return 0.3 of the speed along the normal, so a ball that lands on one
// settles quickly enough to be aimed and a flip is the flipper's own speed, not an echo of the fall; the
// bumper returns 1.2 (bounciness mixes as the larger of the two), so it kicks; walls and guides return
// 0.5 and barely grip, so a ball runs down the slanted guides onto the flippers instead of rolling
// slowly along them; the rubber posts at the outlanes return 0.8, so a ball that meets one jumps off.
#include "engine/physics2d/physics_material_2d.hpp"
#include "frame/palette.hpp"

namespace duo::pinball::look {

using engine::Color;

inline constexpr Color kBackground = Color::Hex(0x0d0a1f);
inline constexpr Color kRail = Color::Hex(0x3a0ca3);
inline constexpr Color kRailEdge = Color::Hex(0x9d7bff);
inline constexpr Color kBlock = Color::Hex(0x24105e);  // the solid blocks under the guides
inline constexpr Color kSurfaceTop = Color::Hex(0x141a3f);
inline constexpr Color kSurfaceBottom = Color::Hex(0x22163a);
inline constexpr Color kPocket = Color::Hex(0x06040f);
inline constexpr Color kMarking = Color(0.78f, 0.7f, 1.0f, 0.35f);
inline constexpr Color kShadow = Color(0, 0, 0, 0.35f);
inline constexpr Color kBall = Color::Hex(0xeef1f7);
inline constexpr Color kBallShade = Color::Hex(0xaab3c8);
inline constexpr Color kBallGlint = Color::Hex(0xffffff);
inline constexpr Color kBottomDark = Color::Hex(0xc2421d);
inline constexpr Color kBottomLight = Color::Hex(0xffb08f);
inline constexpr Color kTopDark = Color::Hex(0x1f5fc2);
inline constexpr Color kTopLight = Color::Hex(0xa9ccff);
inline constexpr Color kBumper = Color::Hex(0xffd23f);
inline constexpr Color kBumperDark = Color::Hex(0xc98a00);
inline constexpr Color kBumperCore = Color::Hex(0xfff3c4);
inline constexpr Color kCannonBase = Color::Hex(0x3b4060);
inline constexpr Color kCannonRim = Color::Hex(0x8c93b8);
inline constexpr Color kCannonBarrel = Color::Hex(0xff4fa3);
inline constexpr Color kCannonGlow = Color::Hex(0xffb3d9);
inline constexpr Color kTrack = Color(0, 0, 0, 0.3f);  // the groove the obstacle slides in
inline constexpr Color kPost = Color::Hex(0xff7ac8);  // the rubber posts at the outlanes' mouths

// Draw order, back to front. Up to kOrderBlock it is the still table art, drawn once into a layer.
inline constexpr int kOrderRail = 0;
inline constexpr int kOrderSurface = 1;
inline constexpr int kOrderPocket = 2;
inline constexpr int kOrderMarking = 3;
inline constexpr int kOrderBlock = 4;
inline constexpr int kOrderShadow = 5;
inline constexpr int kOrderActor = 6;
inline constexpr int kOrderBall = 8;
inline constexpr int kOrderEffect = 9;

inline constexpr engine::PhysicsMaterial2D kWallMaterial{.friction = 0.05f, .bounciness = 0.5f};
inline constexpr engine::PhysicsMaterial2D kBallMaterial{.friction = 0.05f, .bounciness = 0};
inline constexpr engine::PhysicsMaterial2D kFlipperMaterial{.friction = 0.2f, .bounciness = 0.3f};
inline constexpr engine::PhysicsMaterial2D kBumperMaterial{.friction = 0.05f, .bounciness = 1.2f};
inline constexpr engine::PhysicsMaterial2D kPostMaterial{.friction = 0.05f, .bounciness = 0.8f};

}  // namespace duo::pinball::look
