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

void InputSystem::ReleaseAll() {
    for (const Touch& t : touches_)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) TouchCancel(t.fingerId);
    for (std::size_t k = 0; k < kKeys; ++k)
        if (held_[k]) KeyUp(static_cast<KeyCode>(k));
}

Touch* InputSystem::Find(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

const Touch* InputSystem::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputSystem::BeginFrame() {
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    down_.fill(false);
    up_.fill(false);
    pointerDown_ = pointerUp_ = false;
    while (!raw_.empty() && Apply(raw_.front())) raw_.pop_front();
}

bool InputSystem::Apply(const RawEvent& e) {
    Touch* t = e.finger >= 0 ? Find(e.finger) : nullptr;
    switch (e.kind) {
        case RawKind::TouchDown:
            if (t) {
                // Still down: a repeated down is a move. Down again in the frame it was lifted: next frame.
                if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
                return Apply({RawKind::TouchMove, e.finger, e.position, KeyCode::None});
            }
            if (pointerFinger_ < 0 && std::none_of(touches_.begin(), touches_.end(), [](const Touch& other) {
                    return other.phase != TouchPhase::Ended && other.phase != TouchPhase::Canceled;
                })) {
                pointerFinger_ = e.finger;
                pointerDown_ = true;
                pointerPosition_ = e.position;
            }
            touches_.push_back({e.finger, TouchPhase::Began, e.position, {0, 0}});
            return true;
        case RawKind::TouchMove:
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;  // stray
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            if (e.finger == pointerFinger_) pointerPosition_ = e.position;
            return true;
        case RawKind::TouchUp:
        case RawKind::TouchCancel:
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
            if (t->phase == TouchPhase::Began) return false;  // seen as Began first, Ended next frame
            t->phase = e.kind == RawKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            if (e.finger == pointerFinger_) {
                pointerFinger_ = -1;
                pointerUp_ = true;
            }
            return true;
        case RawKind::KeyDown:
            if (held_[Index(e.key)]) return true;  // auto-repeat
            if (up_[Index(e.key)]) return false;
            held_[Index(e.key)] = down_[Index(e.key)] = true;
            return true;
        case RawKind::KeyUp:
            if (!held_[Index(e.key)]) return true;
            if (down_[Index(e.key)]) return false;
            held_[Index(e.key)] = false;
            up_[Index(e.key)] = true;
            return true;
    }
    return true;
}

InputSystem& Input::System() { return Engine::Current().Service<InputSystem>(); }
const std::vector<Touch>& Input::touches() { return System().touches(); }
bool Input::GetKey(KeyCode key) { return System().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return System().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return System().GetKeyUp(key); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && System().PointerDown(); }
bool Input::GetMouseButton(int button) { return button == 0 && System().PointerHeld(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && System().PointerUp(); }
glm::vec2 Input::mousePosition() { return System().PointerPosition(); }

}  // namespace engine
