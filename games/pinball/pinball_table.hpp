#pragma once
// The pinball table, in world units: the camera shows 10.8 x 19.2 around the origin, 100 logical pixels
// a unit. Each half is the other turned half a turn about the centre, so both players get the same
// table. Its walls, guides, goals, the centre line and the points the match uses.
//
// Choices, and why:
// - A 9.8 x 18.2 surface fills the portrait screen inside a thin rail. Each end is a funnel: a slanted
//   guide (the inlane, 35 degrees, steeper than the flipper at rest) runs down onto the pivot of each
//   flipper, so a ball that comes down onto it rolls onto the flipper; between the flipper tips lies the
//   drain, 0.72 across at rest (1.2 ball widths), and behind it the goal pocket.
// - Beside each guide, along the side wall, an outlane 0.95 wide runs straight down into the goal, with a
//   rubber post at its mouth that sends a ball one way or the other. Without the outlanes every ball
//   ends up on a flipper, and two players who flip on reflex kept one rally going for minutes; with them
//   a ball that runs down a side wall is lost, as on any table, and a rally lasts seconds to tens of
//   seconds.
// - The guides end tangent to the pivots, so nothing passes between a guide and its flipper; the goal
//   pocket's walls go straight down from the pivots to the end wall, and the solid blocks between the
//   pockets and the outlanes carry the flipper pads.
// - A goal counts once the ball is below the flipper tips' reach (the trigger is 0.7 deep across the
//   whole end), so a ball in a pocket can no longer be saved and is never half in.
// - The flippers' pivots stand 6.9 from the centre line and 1.95 from the table's axis, 1.7 long to the
//   tip's centre, resting 30 degrees below level and raised to 28 above it.
// - Serve points: 2.6 from the centre line, above the middle of the server's own left flipper (as the
//   server sees it), so a serve drops onto the server's flipper and the server has the first shot.
// - The obstacle slides along the centre line up to kObstacleRange either side of the middle, which
//   keeps more than a ball's width between it and the walls, so a ball is never squeezed into a wall.
#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace duo {

namespace pinball {

inline constexpr float kHalfWidth = 4.9f;  // the surface, inside the rail
inline constexpr float kHalfLength = 9.1f;
inline constexpr float kRailWidth = 0.3f;
inline constexpr float kBallRadius = 0.3f;
inline constexpr float kGuideDegrees = 35;
inline constexpr float kOutlaneWidth = 0.95f;
inline constexpr float kLanePostRadius = 0.18f;
inline constexpr float kGoalDepth = 0.7f;
inline constexpr float kObstacleRange = 3.0f;

// The bottom left flipper as the scene places it; the other three are its mirror images.
inline constexpr glm::vec2 kPivotBottomLeft{-1.95f, -6.9f};
inline constexpr float kFlipperLength = 1.7f;  // pivot centre to tip centre
inline constexpr float kPivotRadius = 0.24f;
inline constexpr float kTipRadius = 0.12f;
inline constexpr float kRestDegrees = -30;  // the arm's slope at rest, seen from its own player's end
inline constexpr float kRaisedDegrees = 28;

inline constexpr glm::vec2 kServeBottom{-1.15f, -2.6f};  // the top one is its mirror image

// The unit vector at `degrees` from +x, counter-clockwise.
glm::vec2 Direction(float degrees);
// Where a flipper's pivot is: side +1 is the top half; left is the left of the screen.
glm::vec2 PivotOf(float side, bool left);
// The arm's world angle (degrees, from +x) at rest and raised.
float ArmAngle(float side, bool left, bool raised);
// The middle of the foot of the solid block beside a flipper, where its pad is drawn.
glm::vec2 BlockFootOf(float side, bool left);

}  // namespace pinball

// What the match needs from the table: the centre-line marker and each side's goal and serve point.
struct PinballTable {
    engine::GameObject& mesa;  // the parent of everything on the table
    engine::GameObject& centro;
    engine::GameObject& porteria1;  // the top player's goal
    engine::GameObject& porteria2;
    engine::GameObject& saque1;  // the top player's serve point
    engine::GameObject& saque2;
};

PinballTable BuildPinballTable(engine::Scene& scene);

}  // namespace duo
