// What it costs to draw the screen of every registered game and of the menu, in software at the
// headless program's 540 x 960: each scene booted as --scene boots it, played a few seconds into a Solo
// match (the human idle), then its frame drawn again and again. The busiest screens of the collection
// are these; a new game is measured the day it lands.
#include <benchmark/benchmark.h>

#include "app/scenes.hpp"
#include "frame/scene_names.hpp"
#include "app/headless_game.hpp"

namespace {

constexpr double kIntoTheMatch = 6;  // past the countdown, the pieces moving

void DrawScene(benchmark::State& state, const std::string& scene) {
    duo::HeadlessGame game(scene, engine::DrawPolicy::EveryFrame);
    game.rig().RunSeconds(kIntoTheMatch);
    for (auto _ : state) game.renderer().DrawFrame();
    state.counters["triangles"] = static_cast<double>(game.renderer().lastFrame().indices().size() / 3);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> scenes = duo::RegisteredGameScenes();
    scenes.push_back(duo::kMenuScene);
    for (const std::string& scene : scenes)
        benchmark::RegisterBenchmark(("Draw/" + scene).c_str(), DrawScene, scene)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
