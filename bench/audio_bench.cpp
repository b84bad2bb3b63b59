// Synthesis of a ten-second, three-track tune (square lead, triangle bass, filtered-noise hiss): the
// longest kind of clip the game makes at start-up.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/audio/sequencer.hpp"

namespace {

void BM_SynthesizeTenSecondTune(benchmark::State& state) {
    std::string lead;
    std::string bass;
    std::string hiss;
    for (int bar = 0; bar < 8; ++bar) {
        lead += "E5 G5 C6:0.5 B5:0.5 G5 ";
        bass += "C3 G3 C3 G3 ";
        hiss += "-:0.5 A7:0.5 -:0.5 A7:0.5 -:0.5 A7:0.5 -:0.5 A7:0.5 ";
    }
    for (auto _ : state) {
        engine::Sequencer tune(192);  // 32 beats: 10 s
        tune.Track({.wave = engine::Wave::Square, .gain = 0.1f}, lead)
            .Track({.wave = engine::Wave::Triangle, .gain = 0.3f}, bass)
            .Track({.wave = engine::Wave::Noise, .gain = 0.05f}, hiss);
        benchmark::DoNotOptimize(tune.Build("tune"));
    }
}
BENCHMARK(BM_SynthesizeTenSecondTune)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
