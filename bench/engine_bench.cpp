// The engine's costs as a scene grows: one headless frame of a scene of N active objects, each with one
// component that updates every frame and one that runs a WaitForSeconds loop; and the unload of such a
// scene. Both should grow in step with N (the per_1000 counters, seconds per 1,000 objects, stay flat).
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/testing/test_rig.hpp"

namespace {

class Spinner : public engine::Component {
protected:
    void Update() override {
        transform().Rotate({0, 0, 90 * engine::Time::deltaTime()});
    }
};

class Blinker : public engine::Component {
public:
    int blinks = 0;

protected:
    void Start() override { StartCoroutine(Blink()); }
    engine::Co Blink() {
        for (;;) {
            co_await engine::WaitForSeconds(0.25f);
            ++blinks;
        }
    }
};

void Populate(int count) {
    for (int i = 0; i < count; ++i) {
        engine::GameObject& o = engine::GameObject::Create("object");
        o.AddComponent<Spinner>();
        o.AddComponent<Blinker>();
    }
}

// Seconds per iteration and per 1,000 objects.
void PerThousand(benchmark::State& state) {
    state.counters["per_1000"] = benchmark::Counter(static_cast<double>(state.range(0)) / 1000.0,
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

void BM_HeadlessFrame(benchmark::State& state) {
    engine::testing::TestRig rig;
    Populate(static_cast<int>(state.range(0)));
    rig.RunFrames(2);
    for (auto _ : state) rig.engine().Frame(1.0 / 30.0);
    PerThousand(state);
}
BENCHMARK(BM_HeadlessFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The frame in which the scene is replaced by an empty one: every object and component destroyed.
void BM_UnloadScene(benchmark::State& state) {
    engine::testing::TestRig rig;
    rig.RegisterScene("Crowded", [&](engine::Scene&) { Populate(static_cast<int>(state.range(0))); });
    rig.RegisterScene("Empty", [](engine::Scene&) {});
    for (auto _ : state) {
        state.PauseTiming();
        rig.LoadScene("Crowded");
        rig.engine().LoadScene("Empty");
        state.ResumeTiming();
        rig.engine().Frame(1.0 / 30.0);
    }
    PerThousand(state);
}
BENCHMARK(BM_UnloadScene)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
