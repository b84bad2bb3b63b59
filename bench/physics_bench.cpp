// One physics step of each world, as the games load them: a 2D box of 60 bouncing circles with 10
// trigger zones (budget 0.3 ms), 200 lane objects moved by their transforms past a few static colliders
// (the trigger pass of pairs without a dynamic body; triggers:0 is the same scene with solid objects,
// which the pass skips, so the difference is its cost), and a 3D sumo ring of two robots with a trigger
// volume (budget 0.1 ms). The step is the world's own FixedStep: transform sync, the library's step,
// pose write-back and the contact messages.
#include <algorithm>
#include <iterator>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/physics_world_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/physics3d/box_collider.hpp"
#include "engine/physics3d/cylinder_collider.hpp"
#include "engine/physics3d/physics_world_3d.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/testing/test_rig.hpp"

namespace {

using namespace engine;

// Counts what a zone sees, so the messages are really delivered somewhere.
class ZoneCounter : public Component {
public:
    static inline long enters = 0;

protected:
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
};

void MakeWall2D(glm::vec2 at, glm::vec2 size) {
    GameObject& wall = GameObject::Create("wall");
    wall.transform().SetPosition({at, 0});
    wall.AddComponent<BoxCollider2D>().SetSize(size);
}

// Around the visible 11 x 19 units.
void MakeScreenWalls2D() {
    MakeWall2D({0, -9.75f}, {11, 0.5f});
    MakeWall2D({0, 9.75f}, {11, 0.5f});
    MakeWall2D({-5.75f, 0}, {0.5f, 19});
    MakeWall2D({5.75f, 0}, {0.5f, 19});
}

void BM_Physics2DStepSixtyCirclesTenZones(benchmark::State& state) {
    testing::TestRig rig;
    const PhysicsMaterial2D bouncy{0, 1};
    MakeScreenWalls2D();
    for (int i = 0; i < 10; ++i) {
        GameObject& zone = GameObject::Create("zone");
        zone.transform().SetPosition({(i % 2) * 5.0f - 2.5f, (i / 2) * 3.6f - 7.2f, 0});
        auto& box = zone.AddComponent<BoxCollider2D>();
        box.SetSize({2, 1.5f});
        box.SetIsTrigger(true);
        zone.AddComponent<ZoneCounter>();
    }
    std::vector<Rigidbody2D*> balls;
    for (int i = 0; i < 60; ++i) {
        GameObject& ball = GameObject::Create("ball");
        ball.transform().SetPosition({(i % 6) * 1.6f - 4, (i / 6) * 1.6f - 7.5f, 0});
        auto& rb = ball.AddComponent<Rigidbody2D>();
        balls.push_back(&rb);
        rb.SetVelocity({Random::Range(-6.0f, 6.0f), Random::Range(-6.0f, 6.0f)});
        auto& circle = ball.AddComponent<CircleCollider2D>();
        circle.SetRadius(0.3f);
        circle.SetMaterial(bouncy);
    }
    PhysicsWorld2D& world = rig.engine().Service<PhysicsWorld2D>();
    for (int i = 0; i < 50; ++i) world.FixedStep();  // past the first contacts
    ZoneCounter::enters = 0;
    for (auto _ : state) world.FixedStep();
    // Evidence that the box stayed busy: zone entries per step, and balls still awake at the end.
    state.counters["zoneEntersPerStep"] = static_cast<double>(ZoneCounter::enters) / static_cast<double>(state.iterations());
    state.counters["ballsAwake"] = static_cast<double>(
        std::count_if(balls.begin(), balls.end(), [](const Rigidbody2D* rb) { return !rb->IsSleeping(); }));
}
BENCHMARK(BM_Physics2DStepSixtyCirclesTenZones)->Unit(benchmark::kMicrosecond);

// Lane objects as the runner games have them: colliders without a body, moved by game code every step
// along their lane and put back at its start when they leave the screen, past a few static obstacles.
void BM_Physics2DStepTwoHundredLaneObjects(benchmark::State& state) {
    testing::TestRig rig;
    const bool triggers = state.range(0) != 0;
    MakeScreenWalls2D();
    for (int i = 0; i < 6; ++i) MakeWall2D({(i % 2) * 4.0f - 2, (i / 2) * 6.0f - 6}, {1, 1});
    std::vector<Transform*> lane;
    for (int i = 0; i < 200; ++i) {
        GameObject& item = GameObject::Create("item");
        item.transform().SetPosition({(i % 10) * 1.1f - 5, (i / 10) * 0.9f - 8.5f, 0});
        auto& box = item.AddComponent<BoxCollider2D>();
        box.SetSize({0.4f, 0.4f});
        box.SetIsTrigger(triggers);
        item.AddComponent<ZoneCounter>();
        lane.push_back(&item.transform());
    }
    PhysicsWorld2D& world = rig.engine().Service<PhysicsWorld2D>();
    const auto move = [&] {
        for (Transform* t : lane) {
            const glm::vec3 at = t->position();
            t->SetPosition({at.x > 5 ? -5.0f : at.x + 0.08f, at.y, 0});
        }
    };
    for (int i = 0; i < 50; ++i) {
        move();
        world.FixedStep();
    }
    ZoneCounter::enters = 0;
    for (auto _ : state) {
        move();
        world.FixedStep();
    }
    state.counters["entersPerStep"] =
        static_cast<double>(ZoneCounter::enters) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Physics2DStepTwoHundredLaneObjects)->ArgName("triggers")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

GameObject& MakeRobot(glm::vec3 at) {
    GameObject& robot = GameObject::Create("robot");
    robot.transform().SetPosition(at);
    robot.transform().SetLocalScale({1, 0.6f, 1});
    robot.AddComponent<Rigidbody>().SetMass(5);
    robot.AddComponent<BoxCollider>();
    return robot;
}

void BM_Physics3DStepSumoRing(benchmark::State& state) {
    testing::TestRig rig;
    GameObject& arena = GameObject::Create("arena");
    arena.transform().SetLocalScale({8, 0.4f, 8});
    arena.AddComponent<CylinderCollider>();
    GameObject& volume = GameObject::Create("volume");
    volume.transform().SetPosition({0, 1.2f, 0});
    volume.transform().SetLocalScale({8, 2, 8});
    volume.AddComponent<CylinderCollider>().SetIsTrigger(true);
    Rigidbody* robots[] = {MakeRobot({-1.5f, 0.5f, 0}).GetComponent<Rigidbody>(),
                           MakeRobot({1.5f, 0.5f, 0}).GetComponent<Rigidbody>()};
    PhysicsWorld3D& world = rig.engine().Service<PhysicsWorld3D>();
    const auto push = [&] {
        // Each robot drives at the ring's centre, so they keep shoving each other and stay on.
        for (Rigidbody* rb : robots) rb->AddForce(-80.0f * glm::vec3(rb->position().x, 0, rb->position().z));
    };
    for (int i = 0; i < 50; ++i) {
        push();
        world.FixedStep();
    }
    for (auto _ : state) {
        push();
        world.FixedStep();
    }
    state.counters["robotsOnRing"] = static_cast<double>(
        std::count_if(std::begin(robots), std::end(robots), [](const Rigidbody* rb) { return rb->position().y > 0; }));
}
BENCHMARK(BM_Physics3DStepSumoRing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
