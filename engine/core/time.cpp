/*
 * Advances a clock by one frame and answers the static time queries from the current engine's
 * clock, so those need a running engine.
 */
#include "engine/core/time.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"

namespace engine {

void Clock::BeginFrame(double unscaledSeconds) {
    ++frameCount;
    unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    realtime += unscaledSeconds;
    // The cap comes before the scale: a 2 s stall at scale 0.5 adds 1/6 s to time but 2 s to
    // realtime.
    const double scaled = std::min(unscaledSeconds, kMaximumDeltaTime) * timeScale;
    deltaTime = static_cast<float>(scaled);
    time += scaled;
}

namespace {
Clock& Now() { return Engine::Current().clock(); }
}  // namespace

float Time::deltaTime() {
    const Clock& c = Now();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() { return Now().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(Now().time); }
float Time::realtime() { return static_cast<float>(Now().realtime); }
float Time::timeScale() { return Now().timeScale; }
// A negative scale becomes 0, which is a pause.
void Time::SetTimeScale(float scale) { Now().timeScale = std::max(0.0f, scale); }
float Time::fixedDeltaTime() { return Now().fixedDeltaTime; }
std::uint64_t Time::frameCount() { return Now().frameCount; }

}  // namespace engine
