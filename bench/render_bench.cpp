// Software rendering of the gallery scene at 540 x 960: one whole headless frame (logic, physics and
// drawing into the software surface), and the drawing alone.
#include <benchmark/benchmark.h>

#include "engine/render/render_system.hpp"
#include "engine/testing/test_rig.hpp"
#include "engine/ui/event_system.hpp"
#include "tools/gallery/gallery_scene.hpp"

namespace {

struct GalleryRig {
    GalleryRig() {
        system = &engine::InstallRenderer(rig.engine(), engine::RenderTarget::CreateSoftware(540, 960));
        rig.engine().Service<engine::UIEventSystem>();
        rig.RegisterScene("Scenes/Gallery", duo::BuildGalleryScene);
        rig.LoadScene("Scenes/Gallery");
        rig.RunSeconds(1);  // text textures made, particles flowing
    }
    engine::testing::TestRig rig;
    engine::RenderSystem* system = nullptr;
};

void BM_GalleryFrameSoftware(benchmark::State& state) {
    GalleryRig gallery;
    for (auto _ : state) gallery.rig.engine().Frame(1.0 / 30.0);
    state.counters["triangles"] = static_cast<double>(gallery.system->lastFrame().indices().size() / 3);
}
BENCHMARK(BM_GalleryFrameSoftware)->Unit(benchmark::kMillisecond);

void BM_GalleryDrawOnly(benchmark::State& state) {
    GalleryRig gallery;
    for (auto _ : state) gallery.system->Render();
}
BENCHMARK(BM_GalleryDrawOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
