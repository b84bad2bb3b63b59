/*
 * Raw platform events become a snapshot that stays steady for one frame. The feeding methods only
 * append to raw_; BeginFrame clears what lasted one frame and drains the queue through Apply,
 * which hands pad events to ApplyPad. An event that would hide an earlier change of the same frame
 * answers false, stays at the front and holds back everything behind it until the queue is drained
 * again. Derived touches have a queue of their own but pass through the same Apply, so they are to
 * be applied after BeginFrame has cleared the old state.
 */
#include "engine/input/input.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"

namespace engine {

InputSystem::InputSystem(Engine& engine) : engine_(engine) { engine_.AddFrameSystem(*this); }

InputSystem::~InputSystem() { engine_.RemoveFrameSystem(*this); }

void InputSystem::TouchDown(int fingerId, glm::vec2 position) { raw_.push_back({RawKind::TouchDown, fingerId, position, KeyCode::None}); }
void InputSystem::TouchMove(int fingerId, glm::vec2 position) { raw_.push_back({RawKind::TouchMove, fingerId, position, KeyCode::None}); }
void InputSystem::TouchUp(int fingerId) { raw_.push_back({RawKind::TouchUp, fingerId, {}, KeyCode::None}); }
void InputSystem::TouchCancel(int fingerId) { raw_.push_back({RawKind::TouchCancel, fingerId, {}, KeyCode::None}); }
void InputSystem::KeyDown(KeyCode key) { raw_.push_back({RawKind::KeyDown, -1, {}, key}); }
void InputSystem::KeyUp(KeyCode key) { raw_.push_back({RawKind::KeyUp, -1, {}, key}); }
void InputSystem::PadAdded(int deviceId) { raw_.push_back({.kind = RawKind::PadAdded, .id = deviceId}); }
void InputSystem::PadRemoved(int deviceId) { raw_.push_back({.kind = RawKind::PadRemoved, .id = deviceId}); }
void InputSystem::PadButtonDown(int deviceId, PadButton button) {
    raw_.push_back({.kind = RawKind::PadButtonDown, .id = deviceId, .button = button});
}
void InputSystem::PadButtonUp(int deviceId, PadButton button) {
    raw_.push_back({.kind = RawKind::PadButtonUp, .id = deviceId, .button = button});
}
void InputSystem::PadAxisMoved(int deviceId, PadAxis axis, float value) {
    raw_.push_back({.kind = RawKind::PadAxis, .id = deviceId, .axis = axis, .value = value});
}

// Only queues events: touches_, held_ and pads_ do not change while they are walked here, and the
// releases take effect when BeginFrame drains raw_. Fingers are cancelled rather than lifted, so
// their touches end as Canceled.
void InputSystem::ReleaseAll() {
    for (const Touch& t : touches_)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) TouchCancel(t.fingerId);
    for (std::size_t k = 0; k < kKeys; ++k)
        if (held_[k]) KeyUp(static_cast<KeyCode>(k));
    for (const Pad& pad : pads_) {
        for (std::size_t b = 0; b < Pad::kButtons; ++b)
            if (pad.held[b]) PadButtonUp(pad.deviceId, static_cast<PadButton>(b));
        PadAxisMoved(pad.deviceId, PadAxis::LeftX, 0);
        PadAxisMoved(pad.deviceId, PadAxis::LeftY, 0);
    }
}

// The pointer leads into touches_ itself and is void once a touch is added or erased.
Touch* InputSystem::Find(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

Pad* InputSystem::FindPad(int deviceId) {
    for (Pad& pad : pads_)
        if (pad.deviceId == deviceId) return &pad;
    return nullptr;
}

// A search, because the order of pads_ is that of connection, not of slots: after slot 0 leaves
// and a new pad takes it, that pad stands behind the one in slot 1.
const Pad* InputSystem::PadInSlot(int slot) const {
    for (const Pad& pad : pads_)
        if (pad.slot == slot) return &pad;
    return nullptr;
}

const Touch* InputSystem::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputSystem::BeginFrame() {
    // Finished touches were visible for their one frame and go now. This must precede the loop
    // below, which would turn them back into Stationary ones.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // Every survivor starts as Stationary, a Began one too; that is what lets an up event that
    // waited on Began through in this frame's drain.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // Cleared before draining, since Apply reads these flags as conflicts of the current frame: a
    // stale one would make a waiting event wait again.
    down_.fill(false);
    up_.fill(false);
    for (Pad& pad : pads_) {
        pad.down.fill(false);
        pad.up.fill(false);
    }
    pointerDown_ = pointerUp_ = false;
    Drain(raw_);
}

void InputSystem::DeriveTouch(TouchPhase phase, int fingerId, glm::vec2 position) {
    RawKind kind = RawKind::TouchMove;
    if (phase == TouchPhase::Began) kind = RawKind::TouchDown;
    if (phase == TouchPhase::Ended) kind = RawKind::TouchUp;
    if (phase == TouchPhase::Canceled) kind = RawKind::TouchCancel;
    derived_.push_back({kind, fingerId, position});
}

// A derived event that must wait stays in derived_ until the next call. Raw events held back in
// raw_ do not delay it.
void InputSystem::ApplyDerivedTouches() { Drain(derived_); }

// An event is popped only after Apply took it; one that answered false stays in front, so the
// order is kept.
void InputSystem::Drain(std::deque<RawEvent>& queue) {
    while (!queue.empty() && Apply(queue.front())) queue.pop_front();
}

bool InputSystem::Apply(const RawEvent& e) {
    // Key events carry id -1 and find no touch. For pad events the id is a device's, so a touch
    // found here may be unrelated; their branch does not use it.
    Touch* t = e.id >= 0 ? Find(e.id) : nullptr;
    switch (e.kind) {
        case RawKind::TouchDown:
            if (t) {
                // Still down: a repeated down is a move. Down again in the frame it was lifted: next frame.
                if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
                return Apply({RawKind::TouchMove, e.id, e.position, KeyCode::None});
            }
            // No pointer is not enough, every other finger must be up as well: if finger 1 is the
            // pointer, finger 2 joins and finger 1 lifts, a finger 3 does not become the pointer
            // while 2 stays down.
            if (pointerFinger_ < 0 && std::none_of(touches_.begin(), touches_.end(), [](const Touch& other) {
                    return other.phase != TouchPhase::Ended && other.phase != TouchPhase::Canceled;
                })) {
                pointerFinger_ = e.id;
                pointerDown_ = true;
                pointerPosition_ = e.position;
            }
            touches_.push_back({e.id, TouchPhase::Began, e.position, {0, 0}});
            return true;
        case RawKind::TouchMove:
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;  // stray
            // Several moves in one frame add up: x from 100 to 110 to 130 gives 10 + 20 = 30. The
            // delta must be taken before the position is overwritten.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // A touch that began in this frame stays Began even if it moves, though its position
            // and delta are updated.
            if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            if (e.id == pointerFinger_) pointerPosition_ = e.position;
            return true;
        case RawKind::TouchUp:
        case RawKind::TouchCancel:
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
            if (t->phase == TouchPhase::Began) return false;  // seen as Began first, Ended next frame
            t->phase = e.kind == RawKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            // pointerPosition_ keeps the last place, so it can still be read in the frame of the
            // release. Another finger may go down in that same frame and set pointerDown_ beside
            // pointerUp_.
            if (e.id == pointerFinger_) {
                pointerFinger_ = -1;
                pointerUp_ = true;
            }
            return true;
        case RawKind::KeyDown:
            if (held_[Index(e.key)]) return true;  // auto-repeat
            // Pressed again in the frame of its release: it waits, so down_ and up_ are not both
            // set. Down, up, down queued together thus take three frames.
            if (up_[Index(e.key)]) return false;
            held_[Index(e.key)] = down_[Index(e.key)] = true;
            return true;
        case RawKind::KeyUp:
            if (!held_[Index(e.key)]) return true;
            if (down_[Index(e.key)]) return false;
            held_[Index(e.key)] = false;
            up_[Index(e.key)] = true;
            return true;
        default:
            return ApplyPad(e);
    }
}

bool InputSystem::ApplyPad(const RawEvent& e) {
    Pad* pad = FindPad(e.id);
    if (e.kind == RawKind::PadAdded) {
        if (pad) return true;
        // Lowest free slot: with 0 and 2 taken, the new pad gets 1.
        int slot = 0;
        while (PadInSlot(slot)) ++slot;
        pads_.push_back({.deviceId = e.id, .slot = slot});
        return true;
    }
    if (!pad) return true;  // a pad that is gone, or was never announced
    // Removal and axis events carry the default button here and do not use it.
    const std::size_t b = Index(e.button);
    // Start is Escape too; its events wait with the key's.
    auto escape = [this](RawKind kind) { return Apply({.kind = kind, .key = KeyCode::Escape}); };
    switch (e.kind) {
        case RawKind::PadRemoved:
            // A press of this frame is seen before its pad goes; a held Start lets go of Escape.
            if (std::find(pad->down.begin(), pad->down.end(), true) != pad->down.end()) return false;
            // Escape is released before the pad is erased; if that must wait, the pad stays whole
            // and the removal is tried again. Other held buttons vanish with the pad, without an
            // up.
            if (pad->Held(PadButton::Start) && !escape(RawKind::KeyUp)) return false;
            std::erase_if(pads_, [&](const Pad& p) { return p.deviceId == e.id; });
            return true;
        case RawKind::PadButtonDown:
            if (pad->held[b]) return true;
            if (pad->up[b]) return false;
            // Escape goes first, so when it must wait, because the key was released in this frame,
            // the pad is still untouched and the retry starts from the same state.
            if (e.button == PadButton::Start && !escape(RawKind::KeyDown)) return false;
            pad->held[b] = pad->down[b] = true;
            return true;
        case RawKind::PadButtonUp:
            if (!pad->held[b]) return true;
            if (pad->down[b]) return false;
            if (e.button == PadButton::Start && !escape(RawKind::KeyUp)) return false;
            pad->held[b] = false;
            pad->up[b] = true;
            return true;
        // Axis events never wait on their own account; the last value of the frame wins. Each axis
        // is clamped alone, so a diagonal can be longer than 1, up to about 1.41.
        case RawKind::PadAxis:
            (e.axis == PadAxis::LeftX ? pad->stick.x : pad->stick.y) = std::clamp(e.value, -1.0f, 1.0f);
            return true;
        default:
            return true;
    }
}

// Looked up on each call, so the answers follow whichever engine is current.
InputSystem& Input::System() { return Engine::Current().Service<InputSystem>(); }
const std::vector<Touch>& Input::touches() { return System().touches(); }
bool Input::GetKey(KeyCode key) { return System().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return System().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return System().GetKeyUp(key); }
// Buttons other than 0 answer false before any engine is looked up.
bool Input::GetMouseButtonDown(int button) { return button == 0 && System().PointerDown(); }
bool Input::GetMouseButton(int button) { return button == 0 && System().PointerHeld(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && System().PointerUp(); }
glm::vec2 Input::mousePosition() { return System().PointerPosition(); }

}  // namespace engine
