#pragma once
// Random: the game's random draws. Each Engine has its own seedable generator, made with its first
// draw and starting from seed 1, so a scripted run with the same seed (--seed) replays exactly and one
// engine's draws never leak into the next (tests make engines one after another). Seed reseeds the
// running engine's generator. Code that draws while no engine runs (pure logic tests, tools) gets a
// generator of its own for the process, seeded the same way.
// Draws are computed here rather than by <random>'s distributions, whose results differ between
// standard libraries.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(std::uint32_t seed);

    // An integer in [a, b); b itself is never drawn. Answers a when b <= a.
    static int Range(int a, int b);
    // A real in [a, b], both ends included.
    static float Range(float a, float b);
    // A real in [0, 1].
    static float value();

private:
    static std::mt19937& Generator();
};

}  // namespace engine
