#pragma once
// The sling-puck board, in world units: the camera shows 10.8 x 19.2 around the origin, 100 logical
// pixels a unit. Each half is the other turned half a turn about the centre, so both players get the
// same board.
//
// Choices, and why:
// - A 9.8 x 18.4 surface fills the portrait screen inside a wooden rail. Its two halves are the floors,
//   "rojo" (the bottom player's) and "azul" (the top player's).
// - A divider 0.4 thick runs along the centre line with one gap in its middle, 1.8 across: one and a
//   half disc widths, so a disc slung straight passes and one slung a little off scrapes a post. The
//   posts are rounded, so a disc that meets one glances off rather than stopping dead. A pale line
//   across the gap marks the centre line, which a disc's centre must pass to count for the other side.
// - Discs are 1.2 across (120 logical pixels, a fingertip's target). Five lie in each half, on the five
//   of a die, the nearest 2.8 from the centre line, the middle one straight in line with the gap.
// - The computer aims every shot at the middle of the gap (goPCentral).
#include <array>
#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace duo {

namespace slingpuck {

inline constexpr float kHalfWidth = 4.9f;  // the surface, inside the rail
inline constexpr float kHalfLength = 9.2f;
inline constexpr float kRailWidth = 0.3f;
inline constexpr float kDividerHalfThickness = 0.2f;
inline constexpr float kGapHalfWidth = 0.9f;
inline constexpr float kDiscRadius = 0.6f;
inline constexpr int kLayerDisc = 8;  // picks look for discs only

// The bottom half's start points; the top half's are their images through the centre.
inline constexpr std::array<glm::vec2, 5> kStartBottom{
    {{-2.6f, -2.8f}, {2.6f, -2.8f}, {0, -4.6f}, {-2.6f, -6.4f}, {2.6f, -6.4f}}};

}  // namespace slingpuck

// What the match needs from the board.
struct SlingPuckTable {
    engine::GameObject& mesa;                    // the parent of everything on the board
    engine::GameObject& centro;                  // the centre-line marker
    engine::GameObject& rojo;                    // the bottom half's floor
    engine::GameObject& azul;                    // the top half's floor
    engine::GameObject& pCentral;                // the computer's aim point
    std::array<engine::GameObject*, 2> partGol;  // bursts at the gap, one each side, for every side change
};

SlingPuckTable BuildSlingPuckTable(engine::Scene& scene);

}  // namespace duo
