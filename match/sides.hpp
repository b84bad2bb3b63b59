#pragma once
// The two sides of every match and the halves of the screen they own.
//
// Side: the bottom and the top player. The shared windows and the championship call the bottom side
// player 1 and the top side player 2; each game keeps its own numbering for its actors, and converts at
// its edges.
//
// HalfScreen: which half a screen point lies in, against the centre line of the table: the screen height
// of a marker object (the world position of the scene's centre-line marker, through the main camera; the
// middle of the screen while there is no marker or camera). Points closer to the line than the dead band,
// in logical pixels, belong to neither half.
//
// FingerClaim: the fingers that belong to one side. A finger belongs to the side in whose half it went
// down (outside the dead band), wherever it moves afterwards, until it ends or is cancelled; finger ids
// come back for new touches, so an end must never be missed: Update reads every touch of every frame.
// The steering finger is the earliest claimed finger still down, so a second finger that went down in
// the half takes over when the first is lifted.
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.hpp"
#include "engine/input/input.hpp"

namespace engine {
class GameObject;
}

namespace duo {

enum class Side { Bottom, Top };

constexpr Side Opposite(Side side) { return side == Side::Bottom ? Side::Top : Side::Bottom; }
// The shared windows' numbering: 1 for the bottom side, 2 for the top.
constexpr int PlayerNumber(Side side) { return side == Side::Bottom ? 1 : 2; }

class HalfScreen {
public:
    HalfScreen() = default;
    HalfScreen(engine::Ref<engine::GameObject> centreMarker, float deadBand);

    // The centre line's screen height, read each call (the camera or the marker may move).
    float CentreY() const;
    // The half a screen point lies in, or none inside the dead band.
    std::optional<Side> SideOf(glm::vec2 screenPoint) const;
    bool Contains(Side side, glm::vec2 screenPoint) const { return SideOf(screenPoint) == side; }

private:
    engine::Ref<engine::GameObject> marker_;
    float deadBand_ = 0;
};

class FingerClaim {
public:
    explicit FingerClaim(Side side) : side_(side) {}

    // Reads this frame's touches (all of them, every frame): claims the fingers that begin in the side's
    // half and forgets those that end. Answers the steering touch, or null when no claimed finger is down.
    const engine::Touch* Update(std::span<const engine::Touch> touches, const HalfScreen& halves);
    bool Owns(int fingerId) const;
    // Forgets every finger, as when play restarts: fingers already down stay unclaimed until lifted.
    void Clear() { fingers_.clear(); }
    Side side() const { return side_; }

private:
    Side side_;
    std::vector<int> fingers_;  // in the order they went down
};

}  // namespace duo
