// One headless frame of a scene with 1,000 active objects, each with one component that updates every
// frame and one that runs a WaitForSeconds loop.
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

void BM_HeadlessFrameThousandObjects(benchmark::State& state) {
    engine::testing::TestRig rig;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& o = engine::GameObject::Create("object");
        o.AddComponent<Spinner>();
        o.AddComponent<Blinker>();
    }
    rig.RunFrames(2);
    for (auto _ : state) rig.engine().Frame(1.0 / 30.0);
}
BENCHMARK(BM_HeadlessFrameThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
