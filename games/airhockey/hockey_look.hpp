#pragma once
// The game's look: a deep blue table with a cyan rail (the colours of the game's icon), each half faintly
// tinted towards its side's colour, pale markings, a bright puck and mallets in the sides' colours
// (bottom red-orange, top blue); the order the table's layers draw in; the physics surfaces.
//
// Surfaces, and why: walls and puck return three quarters of the speed along the normal and barely grip,
// so the puck rebounds off the rail as on an air table (bounciness mixes as the larger of the two, so the
// puck keeps its bounce off a mallet too). Livelier rails made a puck squeezed between a mallet and a
// wall shoot off wildly, often into the squeezing side's own goal. Mallets do not bounce themselves:
// pressed against a barrier they stay flat on it. They grip a little more, so a glancing hit can steer.
#include "engine/physics2d/physics_material_2d.hpp"
#include "frame/palette.hpp"

namespace duo::hockey::look {

using engine::Color;

inline constexpr Color kBackground = Color::Hex(0x0a1220);
inline constexpr Color kRail = Color::Hex(0x0f6d99);
inline constexpr Color kRailEdge = Color::Hex(0x38b6e8);
inline constexpr Color kPocket = Color::Hex(0x04070d);
inline constexpr Color kSurfaceTop = Color::Hex(0x12233d);
inline constexpr Color kSurfaceBottom = Color::Hex(0x1d1f36);
inline constexpr Color kMarking = Color(0.62f, 0.85f, 0.96f, 0.45f);
inline constexpr Color kShadow = Color(0, 0, 0, 0.35f);
inline constexpr Color kPuck = Color::Hex(0xf4f1ea);
inline constexpr Color kPuckRing = Color::Hex(0xb9c2d3);
inline constexpr Color kBottomDark = Color::Hex(0xc2421d);
inline constexpr Color kBottomLight = Color::Hex(0xffa589);
inline constexpr Color kTopDark = Color::Hex(0x1f5fc2);
inline constexpr Color kTopLight = Color::Hex(0x9cc4ff);

// Draw order, back to front.
inline constexpr int kOrderRail = 0;
inline constexpr int kOrderPocket = 1;
inline constexpr int kOrderSurface = 2;
inline constexpr int kOrderMarking = 3;
inline constexpr int kOrderShadow = 4;
inline constexpr int kOrderActor = 5;
inline constexpr int kOrderEffect = 6;

inline constexpr engine::PhysicsMaterial2D kWallMaterial{.friction = 0.05f, .bounciness = 0.75f};
inline constexpr engine::PhysicsMaterial2D kPuckMaterial{.friction = 0.05f, .bounciness = 0.75f};
inline constexpr engine::PhysicsMaterial2D kMalletMaterial{.friction = 0.2f, .bounciness = 0};

}  // namespace duo::hockey::look
