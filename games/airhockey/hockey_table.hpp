#pragma once
// The air-hockey table, in world units: the camera shows 10.8 x 19.2 around the origin, 100 logical
// pixels a unit. The table's walls, goals, trigger areas, markings and the points the match uses.
//
// Choices, and why:
// - A 9.2 x 17 surface fills the portrait screen with a rail round it and the goal pockets at both ends;
//   the corners are rounded to 1.8 so that a mallet reaches a puck resting in any of them.
// - Goal mouths 3.2 wide, about a third of the width, with a pocket 0.75 deep behind. A goal counts once
//   the puck's centre has crossed the goal line (the goal trigger begins a puck's radius behind it), so a
//   puck grazing the mouth does not score.
// - Each mallet is held in its own half by barriers that only mallets touch: one on the centre line and
//   one across each goal mouth. The puck, the mallets, the walls, the barriers and the trigger areas have
//   layers of their own so that (see HockeyLayers) the puck ignores the barriers and the mallets ignore
//   the trigger areas.
// - Start and serve points (each side's is the mirror image of the other's through the centre): the
//   mallet starts 1.9 in front of its goal line and 1.5 to its player's left, the puck is served 3.2 from
//   the centre line and 1.2 to the server's left. A straight push from the start point through the puck
//   then runs the length of the table past the other mallet's start point into the middle of the goal, so
//   a serve is a threat and a side that never moves loses. (The computer guards its goal mouth while the
//   puck is in the other half, so a human's serve is no free goal.) Served on the table's axis, a puck
//   hit straight came straight back off a mallet waiting in front of its goal, for ever.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace duo {

namespace hockey {

inline constexpr float kHalfWidth = 4.6f;  // the surface, inside the walls
inline constexpr float kHalfLength = 8.5f;
inline constexpr float kCornerRadius = 1.8f;
inline constexpr float kMouthHalfWidth = 1.6f;
inline constexpr float kPocketDepth = 0.75f;  // behind the goal line
inline constexpr float kRailWidth = 0.35f;
inline constexpr float kPuckRadius = 0.45f;
inline constexpr float kMalletRadius = 0.7f;
inline constexpr glm::vec2 kServeBottom{-1.2f, -3.2f};        // the top serve point is its mirror image
inline constexpr glm::vec2 kMalletStartBottom{-1.5f, -6.6f};  // the top mallet's is its mirror image

// Physics layers.
inline constexpr int kLayerTable = 0;  // walls
inline constexpr int kLayerPuck = 8;
inline constexpr int kLayerMallet = 9;
inline constexpr int kLayerBarrier = 10;
inline constexpr int kLayerSensor = 11;

}  // namespace hockey

// Sets the table's layer pairs apart; the next scene load puts the layer matrix back by itself.
class HockeyLayers : public engine::Component {
protected:
    void Awake() override;
};

// What the match needs from the table: the centre-line marker, each side's goal (at the middle of its
// mouth) and serve point.
struct HockeyTable {
    engine::GameObject& mesa;  // the parent of everything on the table
    engine::GameObject& centro;
    engine::GameObject& porteria1;
    engine::GameObject& porteria2;
    engine::GameObject& saque1;
    engine::GameObject& saque2;
};

HockeyTable BuildHockeyTable(engine::Scene& scene);

}  // namespace duo
