// How much faster than real time a headless run goes: 120 s of a Solo match of every registered game, the
// human idle, no screenshots (so no frame is drawn), as scripted replays, monkey runs, strength sweeps
// and CI run them. The figure is x_realtime, simulated seconds per wall second.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/scenes.hpp"
#include "app/headless_game.hpp"

namespace {

constexpr double kSimulatedSeconds = 120;

// Timed by hand: only the run itself, not the boot and the unload around it.
void SoloRun(benchmark::State& state, const std::string& scene) {
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        duo::HeadlessGame game(scene, engine::DrawPolicy::OnlyScreenshots);
        const auto start = std::chrono::steady_clock::now();
        game.rig().RunSeconds(kSimulatedSeconds);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        wall += seconds;
        simulated += kSimulatedSeconds;
    }
    state.counters["x_realtime"] = simulated / wall;
}

}  // namespace

int main(int argc, char** argv) {
    for (const std::string& scene : duo::RegisteredGameScenes())
        benchmark::RegisterBenchmark(("SoloRun/" + scene).c_str(), SoloRun, scene)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
