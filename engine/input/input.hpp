#pragma once
// Input: touches, keys and the primary pointer, as a snapshot taken at the start of each frame.
//
// Screen space is the logical portrait canvas: 1080 x 1920 pixels, origin bottom-left, y up.
// The platform layer (or a test) feeds raw events to InputSystem at any time between frames; the snapshot
// of the next frame is built from them in order, with these guarantees:
// - a touch's Began and its Ended are each seen in exactly one frame, never in the same frame: events
//   after a conflicting one (a finger lifted in the frame it went down, a key released in the frame it was
//   pressed) wait for the next frame, in order;
// - a touch that does not move is Stationary; one that moved is Moved, with its delta.
// The primary pointer is the finger that went down while no other finger was down (the mouse's left button
// is finger 0), until it is lifted; a real touch counts as the pointer too, as on phones.
#include <array>
#include <deque>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/frame_system.hpp"
#include "engine/core/screen.hpp"
#include "engine/input/key_code.hpp"

namespace engine {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0, 0};
    glm::vec2 deltaPosition{0, 0};
};

class InputSystem : public EngineService, public FrameSystem {
public:
    explicit InputSystem(Engine& engine);
    ~InputSystem() override;

    // Raw events.
    void TouchDown(int fingerId, glm::vec2 position);
    void TouchMove(int fingerId, glm::vec2 position);
    void TouchUp(int fingerId);
    void TouchCancel(int fingerId);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Lifts every finger and key, as when the window loses focus.
    void ReleaseAll();

    // The snapshot of the current frame.
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;
    bool GetKey(KeyCode key) const { return held_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return down_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return up_[Index(key)]; }
    bool PointerDown() const { return pointerDown_; }
    bool PointerHeld() const { return pointerFinger_ >= 0; }
    bool PointerUp() const { return pointerUp_; }
    glm::vec2 PointerPosition() const { return pointerPosition_; }
    int PointerFinger() const { return pointerFinger_; }

    void BeginFrame() override;

private:
    enum class RawKind { TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp };
    struct RawEvent {
        RawKind kind;
        int finger;
        glm::vec2 position;
        KeyCode key;
    };
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    // Applies one event to the snapshot; false when it must wait for the next frame.
    bool Apply(const RawEvent& event);
    Touch* Find(int fingerId);

    Engine& engine_;
    std::deque<RawEvent> raw_;
    std::vector<Touch> touches_;
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
    std::array<bool, kKeys> held_{}, down_{}, up_{};
    int pointerFinger_ = -1;
    bool pointerDown_ = false;
    bool pointerUp_ = false;
    glm::vec2 pointerPosition_{0, 0};
};

// The current engine's input, as game code reads it.
class Input {
public:
    static const std::vector<Touch>& touches();
    static int touchCount() { return static_cast<int>(touches().size()); }
    static const Touch& GetTouch(int index) { return touches().at(static_cast<std::size_t>(index)); }
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The primary pointer as mouse button 0 (other buttons are never pressed).
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();

    static InputSystem& System();
};

}  // namespace engine
