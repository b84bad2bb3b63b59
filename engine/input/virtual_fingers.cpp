/*
 * Plays up to two virtual fingers from the keys and pads of the current snapshot. Each frame
 * BeginFrame updates both halves: Update reserves the half's keys, gathers the held controls,
 * steps the finger and queues the resulting touch events, which are then applied together. It
 * reads what InputSystem::BeginFrame has built, so that must have run first in the frame.
 */
#include "engine/input/virtual_fingers.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"

namespace engine {
namespace {

struct FingerKeys {
    KeyCode up, down, left, right;
    std::array<KeyCode, 2> press;

    std::array<KeyCode, 6> All() const { return {up, down, left, right, press[0], press[1]}; }
};

// Indexed by ScreenHalf, so the order must stay Bottom, then Top.
constexpr std::array kKeys{
    FingerKeys{KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D, {KeyCode::Space, KeyCode::LeftShift}},
    FingerKeys{KeyCode::UpArrow,
               KeyCode::DownArrow,
               KeyCode::LeftArrow,
               KeyCode::RightArrow,
               {KeyCode::Return, KeyCode::RightShift}},
};

// Opposite keys held together cancel out to 0.
float Axis(bool negative, bool positive) { return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f); }

}  // namespace

VirtualFingers::VirtualFingers(Engine& engine) : engine_(engine), input_(engine.Service<InputSystem>()) {
    engine_.AddFrameSystem(*this);
    sceneLoaded_ = engine_.sceneLoaded().Connect([this](Scene&) {
        for (Player& p : players_) p.finger.Hide();
    });
}

// Gives the keys back to the game's view, which would otherwise go on ignoring them.
VirtualFingers::~VirtualFingers() {
    engine_.RemoveFrameSystem(*this);
    for (const FingerKeys& keys : kKeys)
        for (KeyCode key : keys.All()) input_.SetKeyReserved(key, false);
}

// The bottom finger is always on; the top one is on too while no callback is set to decide it.
bool VirtualFingers::On(ScreenHalf half) const {
    return half == ScreenHalf::Bottom || !topPlayedByPerson_ || topPlayedByPerson_();
}

void VirtualFingers::BeginFrame() {
    // Unscaled, so the finger's speed does not follow the game's time scale.
    const float seconds = engine_.clock().unscaledDeltaTime;
    const double now = engine_.clock().realtime;
    for (ScreenHalf half : {ScreenHalf::Bottom, ScreenHalf::Top}) Update(half, seconds, now);
    input_.ApplyDerivedTouches();
}

void VirtualFingers::Update(ScreenHalf half, float seconds, double now) {
    Player& p = player(half);
    const FingerKeys& keys = kKeys[static_cast<std::size_t>(half)];
    const int id = FingerId(half);
    const bool on = On(half);
    // Set every frame, because On can change its answer: once the half is off, the game sees these
    // keys again.
    for (KeyCode key : keys.All()) input_.SetKeyReserved(key, on);
    if (!on) {
        // Cancel comes before Hide, which leaves a pressed finger where it is instead of sending
        // it home.
        if (p.finger.Cancel()) input_.DeriveTouch(TouchPhase::Canceled, id);
        p.finger.Hide();
        p.pressingPad.reset();
        return;
    }

    // Reads past the reservation made above; GetKey would answer false for these very keys.
    auto held = [this](KeyCode key) { return input_.KeyHeldOnDevice(key); };
    FingerControls controls;
    controls.direction = {Axis(held(keys.left), held(keys.right)), Axis(held(keys.down), held(keys.up))};
    const bool keyPress = held(keys.press[0]) || held(keys.press[1]);
    controls.press = keyPress;
    // Slot 0 plays the bottom half and slot 1 the top.
    const Pad* pad = input_.PadInSlot(static_cast<int>(half));
    if (pad) {
        controls.direction += glm::vec2{Axis(pad->Held(PadButton::DPadLeft), pad->Held(PadButton::DPadRight)),
                                        Axis(pad->Held(PadButton::DPadDown), pad->Held(PadButton::DPadUp))};
        // D and the d-pad's right together give 2, brought back to 1.
        controls.direction = glm::clamp(controls.direction, -1.0f, 1.0f);
        controls.stick = pad->stick;
        controls.press = controls.press || pad->Held(PadButton::A);
    }
    // The pad that held the press is gone: the touch ends as a cancel, so nothing it was on is clicked.
    const bool padLost = p.pressingPad && (!pad || pad->deviceId != *p.pressingPad);
    // A press key still held keeps the touch going. Otherwise Cancel clears the pressed state, so
    // the Step below does not report an Up as well; if a new pad already holds A, it reports a
    // fresh Down.
    if (padLost && !keyPress && p.finger.Cancel()) input_.DeriveTouch(TouchPhase::Canceled, id);
    p.pressingPad = pad && pad->Held(PadButton::A) ? std::optional<int>(pad->deviceId) : std::nullopt;

    switch (p.finger.Step(controls, seconds, now)) {
        case FingerEvent::Down:
            input_.DeriveTouch(TouchPhase::Began, id, p.finger.position());
            break;
        case FingerEvent::Move:
            input_.DeriveTouch(TouchPhase::Moved, id, p.finger.position());
            break;
        case FingerEvent::Up:
            // An up event carries no position that is used, so a move first brings the touch to
            // where the finger was let go.
            input_.DeriveTouch(TouchPhase::Moved, id, p.finger.position());
            input_.DeriveTouch(TouchPhase::Ended, id);
            break;
        case FingerEvent::None:
            break;
    }
}

}  // namespace engine
