#pragma once
// One seedable generator for the whole run, so a scripted run with the same seed replays exactly.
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
