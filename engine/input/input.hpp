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
//
// Game controllers ("pads") are part of the snapshot too: each connected pad holds a slot, the lowest
// free one when it connects (0, 1, ...), until it is removed; its buttons follow the key rules above
// (a press and its release are seen in different frames). A pad's Start button is also the Escape key.
// Keys can be reserved for another reader (the virtual fingers): the game's view (GetKey, GetKeyDown,
// GetKeyUp) does not see a reserved key, so one key never acts for two things at once.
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

// The pad buttons the game reads: A (the bottom face button), Start and the four of the d-pad.
enum class PadButton { A, Start, DPadUp, DPadDown, DPadLeft, DPadRight, Count };
enum class PadAxis { LeftX, LeftY };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0, 0};
    glm::vec2 deltaPosition{0, 0};
};

struct Pad {
    static constexpr std::size_t kButtons = static_cast<std::size_t>(PadButton::Count);

    int deviceId = 0;  // the platform's id of the controller
    int slot = 0;
    glm::vec2 stick{0, 0};  // the left stick, each axis from -1 to 1, y up
    std::array<bool, kButtons> held{}, down{}, up{};

    bool Held(PadButton button) const { return held[static_cast<std::size_t>(button)]; }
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
    void PadAdded(int deviceId);
    void PadRemoved(int deviceId);
    void PadButtonDown(int deviceId, PadButton button);
    void PadButtonUp(int deviceId, PadButton button);
    // `value` from -1 to 1; for LeftY, up is positive.
    void PadAxisMoved(int deviceId, PadAxis axis, float value);
    // Lifts every finger, key and pad button and centres the sticks, as when the window loses focus.
    void ReleaseAll();
    // Touches made from this frame's keys and pads (the virtual fingers): queued apart from the raw
    // events, which may be waiting for the next frame, and applied by ApplyDerivedTouches right after the
    // snapshot, under the same rules. `phase` is Began, Moved, Ended or Canceled.
    void DeriveTouch(TouchPhase phase, int fingerId, glm::vec2 position = {0, 0});
    void ApplyDerivedTouches();

    // The snapshot of the current frame.
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;
    // The game's view of the keys: a reserved key is never down, held or up.
    bool GetKey(KeyCode key) const { return held_[Index(key)] && !reserved_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return down_[Index(key)] && !reserved_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return up_[Index(key)] && !reserved_[Index(key)]; }
    // Whether the key is held, reserved or not: for the reader that reserved it.
    bool KeyHeldOnDevice(KeyCode key) const { return held_[Index(key)]; }
    void SetKeyReserved(KeyCode key, bool reserved) { reserved_[Index(key)] = reserved; }
    // The pad in that slot, or null.
    const Pad* PadInSlot(int slot) const;
    bool PointerDown() const { return pointerDown_; }
    bool PointerHeld() const { return pointerFinger_ >= 0; }
    bool PointerUp() const { return pointerUp_; }
    glm::vec2 PointerPosition() const { return pointerPosition_; }
    int PointerFinger() const { return pointerFinger_; }

    void BeginFrame() override;

private:
    enum class RawKind {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        KeyDown,
        KeyUp,
        PadAdded,
        PadRemoved,
        PadButtonDown,
        PadButtonUp,
        PadAxis
    };
    struct RawEvent {
        RawKind kind;
        int id = -1;  // the finger, or the pad's device id
        glm::vec2 position{0, 0};
        KeyCode key = KeyCode::None;
        PadButton button = PadButton::A;
        PadAxis axis = PadAxis::LeftX;
        float value = 0;
    };
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    static std::size_t Index(PadButton button) { return static_cast<std::size_t>(button); }
    // Applies one event to the snapshot; false when it must wait for the next frame.
    bool Apply(const RawEvent& event);
    bool ApplyPad(const RawEvent& event);
    // Applies the events of the queue in order, up to the first that must wait.
    void Drain(std::deque<RawEvent>& queue);
    Touch* Find(int fingerId);
    Pad* FindPad(int deviceId);

    Engine& engine_;
    std::deque<RawEvent> raw_;
    std::deque<RawEvent> derived_;
    std::vector<Touch> touches_;
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
    std::array<bool, kKeys> held_{}, down_{}, up_{}, reserved_{};
    std::vector<Pad> pads_;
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
