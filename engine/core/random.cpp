#include "engine/core/random.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/engine.hpp"

namespace engine {
namespace {

constexpr std::uint32_t kFirstSeed = 1;

struct EngineRandom final : EngineService {
    explicit EngineRandom(Engine&) {}
    std::mt19937 generator{kFirstSeed};
};

}  // namespace

std::mt19937& Random::Generator() {
    if (Engine::HasCurrent()) return Engine::Current().Service<EngineRandom>().generator;
    static std::mt19937 withoutEngine(kFirstSeed);
    return withoutEngine;
}

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int a, int b) {
    if (b <= a) return a;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Rejection keeps every value equally likely: draws past the last whole multiple of span are redrawn.
    const std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t draw;
    do {
        draw = Generator()();
    } while (draw >= limit);
    return static_cast<int>(a + static_cast<std::int64_t>(draw % span));
}

float Random::value() {
    return static_cast<float>(static_cast<double>(Generator()()) / std::numeric_limits<std::uint32_t>::max());
}

float Random::Range(float a, float b) {
    // Rounding may step one ulp past an end; clamp so both ends hold exactly.
    const float drawn = a + (b - a) * value();
    return std::clamp(drawn, std::min(a, b), std::max(a, b));
}

}  // namespace engine
