/*
 * Steps the engine in a plain loop of equal frames, on a clock the constructor switches to virtual
 * time.
 */
#include "engine/platform/headless_runner.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/platform/app_services.hpp"

namespace engine {

HeadlessRunner::HeadlessRunner(Engine& engine, double frameSeconds) : engine_(engine), frameSeconds_(frameSeconds) {
    engine_.clock().virtualTime = true;
}

void HeadlessRunner::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine_.Frame(frameSeconds_);
}

void HeadlessRunner::RunSeconds(double seconds) {
    // Rounds up: 0.5 s at 0.2 s a frame is 2.5, so 3 frames. The small subtraction keeps a
    // quotient such as 5.0000000001 at 5 instead of 6.
    RunFrames(static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-9)));
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& stop, double maxSeconds) {
    const double end = engine_.clock().realtime + maxSeconds;
    while (engine_.clock().realtime + 1e-9 < end) {
        if (stop() || Application::Services().QuitRequested()) return true;
        engine_.Frame(frameSeconds_);
    }
    // Asked once more so that a condition met by the last frame counts.
    return stop() || Application::Services().QuitRequested();
}

}  // namespace engine
