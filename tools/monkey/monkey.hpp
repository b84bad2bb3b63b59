#pragma once
// Monkey: random input for stress runs. Every few frames it starts a gesture: mostly taps (finger 0) and
// drags (finger 1 or 2: down, a few moves a frame apart, up), at most two at once as two players would,
// now and then a key, and Escape only about once in 50 gestures so a run is not spent backing out of
// screens. Its generator is its own, seeded by the caller, so the game's own random draws (engine::Random)
// are the same with or without it.
#include <cstdint>
#include <glm/glm.hpp>
#include <random>
#include <vector>

#include "engine/core/frame_system.hpp"
#include "engine/input/key_code.hpp"

namespace engine {
class Engine;
}

namespace duo {

class Monkey final : public engine::EngineService, public engine::FrameSystem {
public:
    Monkey(engine::Engine& engine, std::uint32_t seed);
    ~Monkey() override;

    void BeginFrame() override;

    std::uint64_t gestures() const { return gestures_; }

private:
    struct Drag {
        int finger;
        glm::vec2 position;
        int movesLeft;
    };
    void StartGesture();
    void AdvanceDrags();
    // An integer in [0, count).
    int Draw(int count);
    glm::vec2 RandomPoint();

    engine::Engine& engine_;
    std::mt19937 generator_;
    std::vector<Drag> drags_;
    engine::KeyCode heldKey_ = engine::KeyCode::None;
    int framesToNextGesture_ = 0;
    std::uint64_t gestures_ = 0;
};

}  // namespace duo
