/*
 * Picks the touch that steers for one side. HalfScreen measures a point against the centre line,
 * and FingerClaim asks it once per new touch, when the finger goes down. The accepted ids stay in
 * a list from frame to frame, and the steering touch is looked up through that list.
 */
#include "match/sides.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"

namespace duo {

HalfScreen::HalfScreen(engine::Ref<engine::GameObject> centreMarker, float deadBand)
    : marker_(std::move(centreMarker)), deadBand_(deadBand) {}

float HalfScreen::CentreY() const {
    const engine::GameObject* marker = marker_.get();
    const engine::Camera* camera = marker ? engine::Camera::main() : nullptr;
    if (!camera) return engine::kScreenHeight / 2;
    return camera->WorldToScreenPoint(marker->transform().position()).y;
}

// Screen y grows towards the top player. With the line at 960 and a band of 40, y = 1000 gives
// none and y = 1001 gives Top.
std::optional<Side> HalfScreen::SideOf(glm::vec2 screenPoint) const {
    const float fromLine = screenPoint.y - CentreY();
    if (std::abs(fromLine) <= deadBand_) return std::nullopt;  // with no band, the line itself is neither's
    return fromLine > 0 ? Side::Top : Side::Bottom;
}

const engine::Touch* FingerClaim::Update(std::span<const engine::Touch> touches, const HalfScreen& halves) {
    for (const engine::Touch& touch : touches) {
        const bool owned = Owns(touch.fingerId);
        if (touch.phase == engine::TouchPhase::Began && !owned && halves.Contains(side_, touch.position))
            fingers_.push_back(touch.fingerId);
        else if ((touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) && owned)
            std::erase(fingers_, touch.fingerId);
    }
    // Searched after the ends are removed, so a finger lifted this frame cannot steer. The answer
    // points into the caller's span and lasts no longer than it.
    for (int finger : fingers_)
        for (const engine::Touch& touch : touches)
            if (touch.fingerId == finger) return &touch;
    return nullptr;
}

bool FingerClaim::Owns(int fingerId) const { return std::find(fingers_.begin(), fingers_.end(), fingerId) != fingers_.end(); }

}  // namespace duo
