#pragma once
// VirtualFinger: one player's finger on a desktop, moved by keys or a game controller and pressed by a
// button, confined to its player's half of the logical screen. It knows nothing of devices: each frame it
// is given the controls held and the time passed, and answers what its touch did.
//
// Speed, tuned for drags of 300 to 600 logical pixels (Air hockey's mallet runs, aiming a shot):
// - keys and the d-pad: kStartSpeed (half the screen's width a second) the moment a direction is held,
//   rising evenly to kTopSpeed (twice the width) over kRampSeconds; letting go of every direction, or
//   turning back against the way it was going, starts again from kStartSpeed. A single frame's tap moves
//   18 px at 30 frames a second, for fine aiming; 300 px take 0.31 s and 600 px 0.50 s; the full
//   width 0.73 s.
// - the stick: its tilt past kStickDeadZone, squared, times kTopSpeed: a slight tilt creeps (half tilt
//   gives about a seventh of the top speed), a full tilt sweeps at once.
// A direction from the keys and one from the stick add up, never past kTopSpeed. The frame time is
// capped at kMaxStepSeconds, so a stalled frame cannot fling the finger across its half.
//
// Visibility: the finger shows from its player's first use (a direction, a tilt or the press) until
// kShowSeconds without any; Hide() ends it at once (a new scene). A pressed finger is always in use.
#include <glm/glm.hpp>

namespace engine {

enum class ScreenHalf { Bottom, Top };

// What one player holds this frame.
struct FingerControls {
    glm::vec2 direction{0, 0};  // keys and d-pad: each axis -1, 0 or 1
    glm::vec2 stick{0, 0};      // each axis from -1 to 1
    bool press = false;
};

// What the finger's touch did this frame.
enum class FingerEvent { None, Down, Move, Up };

class VirtualFinger {
public:
    static constexpr float kStartSpeed = 540;  // logical pixels a second
    static constexpr float kTopSpeed = 2160;
    static constexpr float kRampSeconds = 0.6f;
    static constexpr float kStickDeadZone = 0.2f;
    static constexpr float kShowSeconds = 5;
    static constexpr float kMaxStepSeconds = 0.1f;

    explicit VirtualFinger(ScreenHalf half);

    // Advances by `seconds`; `now` is the real time, for visibility.
    FingerEvent Step(const FingerControls& controls, float seconds, double now);
    // Lets go without a release (the controls vanished): answers whether the finger was pressed, in which
    // case its touch is to be cancelled.
    bool Cancel();
    // Hidden until next used; back to the middle of its half unless pressed.
    void Hide();

    ScreenHalf half() const { return half_; }
    glm::vec2 position() const { return position_; }
    bool pressed() const { return pressed_; }
    bool Visible(double now) const;

    // The middle of the half, where a finger starts.
    static glm::vec2 Home(ScreenHalf half);
    // The nearest point of the half: x from 0 to the width, y below or above the centre line.
    static glm::vec2 Confine(ScreenHalf half, glm::vec2 point);

private:
    glm::vec2 Velocity(const FingerControls& controls, float seconds);

    ScreenHalf half_;
    glm::vec2 position_;
    glm::vec2 lastDirection_{0, 0};
    float heldSeconds_ = 0;  // how long a direction has been held, for the ramp
    bool pressed_ = false;
    double lastUse_ = -1e9;
};

}  // namespace engine
