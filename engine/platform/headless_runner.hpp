#pragma once
// HeadlessRunner: runs the engine on a virtual clock. Every frame advances real and scaled time by a fixed
// step (1/30 s unless told otherwise), whatever the wall clock does, so runs are exact and repeatable
// and go as fast as the machine allows.
#include <functional>

namespace engine {

class Engine;

class HeadlessRunner {
public:
    HeadlessRunner(Engine& engine, double frameSeconds = 1.0 / 30.0);

    double frameSeconds() const { return frameSeconds_; }
    void RunFrames(int count);
    // Runs whole frames until at least `seconds` of virtual real time have passed.
    void RunSeconds(double seconds);
    // Runs until `stop` answers true before a frame, the application asks to quit, or `maxSeconds` pass;
    // answers whether it ended for a reason other than the time limit.
    bool RunUntil(const std::function<bool()>& stop, double maxSeconds);

private:
    Engine& engine_;
    double frameSeconds_;
};

}  // namespace engine
