/*
 * Moves one finger and reports what its touch did. Step caps the frame time, asks Velocity for the
 * speed, confines the new position to the half and compares the press with that of the previous
 * call. Velocity keeps the ramp's state between calls, so it is to run once a step.
 */
#include "engine/input/virtual_finger.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/screen.hpp"

namespace engine {
namespace {

// A finger on the centre line would belong to neither player.
constexpr float kCentreGap = 1;

bool Any(glm::vec2 v) { return v.x != 0 || v.y != 0; }

}  // namespace

VirtualFinger::VirtualFinger(ScreenHalf half) : half_(half), position_(Home(half)) {}

glm::vec2 VirtualFinger::Home(ScreenHalf half) {
    return {kScreenWidth / 2, half == ScreenHalf::Bottom ? kScreenHeight / 4 : kScreenHeight * 3 / 4};
}

// On a canvas 1920 high the bottom half ends at 959 and the top one begins at 961.
glm::vec2 VirtualFinger::Confine(ScreenHalf half, glm::vec2 point) {
    const float middle = kScreenHeight / 2;
    const float low = half == ScreenHalf::Bottom ? 0 : middle + kCentreGap;
    const float high = half == ScreenHalf::Bottom ? middle - kCentreGap : kScreenHeight;
    return {std::clamp(point.x, 0.0f, kScreenWidth), std::clamp(point.y, low, high)};
}

glm::vec2 VirtualFinger::Velocity(const FingerControls& controls, float seconds) {
    glm::vec2 velocity{0, 0};
    // Normalising a zero vector would give NaN, hence the test; the dead zone does the same for
    // the stick.
    if (Any(controls.direction)) {
        const glm::vec2 direction = glm::normalize(controls.direction);
        // A right-angle turn has a dot product of 0 and keeps the ramp, as does the first
        // direction after a rest.
        if (glm::dot(direction, lastDirection_) < 0) heldSeconds_ = 0;  // turning back: aim afresh
        const float ramp = std::min(heldSeconds_ / kRampSeconds, 1.0f);
        velocity = direction * (kStartSpeed + (kTopSpeed - kStartSpeed) * ramp);
        lastDirection_ = direction;
        // Added after the ramp was read, so the first frame runs at exactly kStartSpeed.
        heldSeconds_ += seconds;
    } else {
        lastDirection_ = {0, 0};
        heldSeconds_ = 0;
    }
    const float tilt = std::min(glm::length(controls.stick), 1.0f);
    if (tilt > kStickDeadZone) {
        // Rescaled to start from 0 at the edge of the dead zone: a tilt of 0.6 gives 0.4 / 0.8 =
        // 0.5, squared 0.25, so 540 pixels a second.
        const float past = (tilt - kStickDeadZone) / (1 - kStickDeadZone);
        velocity += glm::normalize(controls.stick) * (kTopSpeed * past * past);
    }
    const float speed = glm::length(velocity);
    return speed > kTopSpeed ? velocity * (kTopSpeed / speed) : velocity;
}

FingerEvent VirtualFinger::Step(const FingerControls& controls, float seconds, double now) {
    seconds = std::clamp(seconds, 0.0f, kMaxStepSeconds);
    const glm::vec2 velocity = Velocity(controls, seconds);
    if (Any(velocity) || controls.press) lastUse_ = now;
    const glm::vec2 before = position_;
    position_ = Confine(half_, position_ + velocity * seconds);

    const bool wasPressed = std::exchange(pressed_, controls.press);
    if (controls.press && !wasPressed) return FingerEvent::Down;
    if (!controls.press && wasPressed) return FingerEvent::Up;
    // Pushing against an edge leaves the confined position unchanged and reports no move.
    return controls.press && position_ != before ? FingerEvent::Move : FingerEvent::None;
}

bool VirtualFinger::Cancel() { return std::exchange(pressed_, false); }

void VirtualFinger::Hide() {
    // So far back that the finger counts as long unused.
    lastUse_ = -1e9;
    if (!pressed_) position_ = Home(half_);
}

bool VirtualFinger::Visible(double now) const { return pressed_ || now - lastUse_ < kShowSeconds; }

}  // namespace engine
