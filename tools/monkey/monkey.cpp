/*
 * Feeds made-up touches and keys into the input system from a frame callback. BeginFrame first
 * finishes what earlier frames began, then counts down to the next gesture. Random choices go
 * through Draw, so the same seed over the same frames repeats the run, and adding or reordering a
 * draw changes what follows.
 */
#include "tools/monkey/monkey.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"
#include "engine/input/input.hpp"

namespace duo {
namespace {

// Escape is missing because StartGesture picks it by a roll of its own.
constexpr std::array kOtherKeys{engine::KeyCode::Space,      engine::KeyCode::Return,  engine::KeyCode::LeftArrow,
                                engine::KeyCode::RightArrow, engine::KeyCode::UpArrow, engine::KeyCode::DownArrow};

}  // namespace

// The engine holds on to this object until the destructor removes it, so the engine must outlive
// it. The seed is logged so a run can be repeated.
Monkey::Monkey(engine::Engine& engine, std::uint32_t seed) : engine_(engine), generator_(seed) {
    engine_.AddFrameSystem(*this);
    engine::Log::Info("Monkey started with seed ", seed);
}

Monkey::~Monkey() {
    engine_.RemoveFrameSystem(*this);
    engine::Log::Info("Monkey made ", gestures_, " gestures");
}

// The count must be above 0, since the remainder by zero is undefined.
int Monkey::Draw(int count) {
    // Plain modulo: the tiny bias does not matter here, and the sequence is the same on every library.
    return static_cast<int>(generator_() % static_cast<std::uint32_t>(count));
}

// The added 1 makes the far edges reachable. Braces fix the order of the draws, x before y.
glm::vec2 Monkey::RandomPoint() {
    return {static_cast<float>(Draw(static_cast<int>(engine::kScreenWidth) + 1)),
            static_cast<float>(Draw(static_cast<int>(engine::kScreenHeight) + 1))};
}

void Monkey::BeginFrame() {
    engine::InputSystem& input = engine_.Service<engine::InputSystem>();
    // A key stays down for one frame. The exchange clears it, so the release is sent once.
    if (heldKey_ != engine::KeyCode::None) input.KeyUp(std::exchange(heldKey_, engine::KeyCode::None));
    AdvanceDrags();
    // The counter starts at 0, so the first frame already makes a gesture; after that the gap is 1
    // to 6 frames.
    if (--framesToNextGesture_ > 0) return;
    framesToNextGesture_ = 1 + Draw(6);
    StartGesture();
}

void Monkey::StartGesture() {
    engine::InputSystem& input = engine_.Service<engine::InputSystem>();
    ++gestures_;
    // Of 50 rolls, 0 is Escape, 1 to 3 another key, 4 to 29 a tap and 30 to 49 a drag, which
    // becomes a tap while two drags are running.
    const int roll = Draw(50);
    if (roll < 4) {
        heldKey_ = roll == 0 ? engine::KeyCode::Escape
                             : kOtherKeys[static_cast<std::size_t>(Draw(static_cast<int>(kOtherKeys.size())))];
        input.KeyDown(heldKey_);
        return;
    }
    if (roll < 30 || drags_.size() >= 2) {
        input.TouchDown(0, RandomPoint());
        input.TouchUp(0);
        return;
    }
    // At most one drag is running here, so if it has finger 1, finger 2 is free.
    const int finger = std::any_of(drags_.begin(), drags_.end(), [](const Drag& d) { return d.finger == 1; }) ? 2 : 1;
    const Drag drag{finger, RandomPoint(), 2 + Draw(8)};
    input.TouchDown(drag.finger, drag.position);
    drags_.push_back(drag);
}

void Monkey::AdvanceDrags() {
    engine::InputSystem& input = engine_.Service<engine::InputSystem>();
    for (Drag& drag : drags_) {
        // A drag with 2 moves left moves on two frames, lifts on the third and ends at -1, the
        // mark by which it is erased after the loop.
        if (drag.movesLeft-- <= 0) {
            input.TouchUp(drag.finger);
            continue;
        }
        const glm::vec2 step{static_cast<float>(Draw(161) - 80), static_cast<float>(Draw(161) - 80)};
        drag.position =
            glm::clamp(drag.position + step, glm::vec2(0), glm::vec2(engine::kScreenWidth, engine::kScreenHeight));
        input.TouchMove(drag.finger, drag.position);
    }
    std::erase_if(drags_, [](const Drag& d) { return d.movesLeft < 0; });
}

}  // namespace duo
