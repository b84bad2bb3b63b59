#pragma once
// Time: the clocks of the current engine, read as Time::deltaTime() and so on.
//
// deltaTime = unscaledDeltaTime x timeScale, with the scaled step capped at maximumDeltaTime (1/3 s) so
// that a long stall cannot run dozens of physics steps at once. Inside FixedUpdate and physics steps,
// deltaTime answers fixedDeltaTime (0.02 s). time sums deltaTime; realtime sums unscaledDeltaTime.
#include <cstdint>

namespace engine {

struct Clock {
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;
    // Every screen of the collection moves slowly enough for 30 frames a second, and half the frames
    // of 60 halve the CPU and battery cost; a scene may still ask for more.
    static constexpr int kDefaultFrameRate = 30;

    double time = 0;
    double realtime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    bool inFixedStep = false;
    double fixedAccumulator = 0;  // scaled time not yet covered by a physics step (for interpolation)
    std::uint64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;
    bool virtualTime = false;  // frames advance a fixed step whatever the wall clock does (headless runs)
    int targetFrameRate = kDefaultFrameRate;  // the window loop paces to it; Application::SetTargetFrameRate

    void BeginFrame(double unscaledSeconds);
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float realtime();  // real seconds since the engine started
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static std::uint64_t frameCount();
};

}  // namespace engine
