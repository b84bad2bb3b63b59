// How much faster than real time a headless run goes: 120 s of a Solo match of every registered game, the
// human idle, no screenshots (so no frame is drawn), as scripted replays, monkey runs, strength sweeps
// and CI run them. The figure is x_realtime, simulated seconds per wall second.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/scenes.hpp"
#include "headless_game.hpp"

namespace {

constexpr double kSimulatedSeconds = 120;

void SoloRun(benchmark::State& state, const std::string& scene) {
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        duo::bench::HeadlessGame game(scene, engine::DrawPolicy::OnlyScreenshots);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        game.rig().RunSeconds(kSimulatedSeconds);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += kSimulatedSeconds;
        state.PauseTiming();  // the unload is not part of the run
    }
    state.ResumeTiming();
    state.counters["x_realtime"] = simulated / wall;
}

}  // namespace

int main(int argc, char** argv) {
    for (const std::string& scene : duo::RegisteredGameScenes())
        benchmark::RegisterBenchmark(("SoloRun/" + scene).c_str(), SoloRun, scene)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
