#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/test_support_2d.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {

GameObject& MakeBox(const char* name, glm::vec2 at, glm::vec2 size, bool trigger = false) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition({at, 0});
    auto& box = o.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return o;
}

GameObject& MakeBall(const char* name, glm::vec2 at, float gravityScale, float radius = 0.25f) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition({at, 0});
    o.AddComponent<Rigidbody2D>().SetGravityScale(gravityScale);
    o.AddComponent<CircleCollider2D>().SetRadius(radius);
    return o;
}

// One frame is one physics step.
class Contacts2DTest : public ::testing::Test {
protected:
    testing::TestRig rig{OneStepPerFrame()};
};

enum class WayOut { Leaves, Deactivated, Destroyed, DeactivatedByTheZonesEnterHook };

struct TriggerCase {
    const char* name;
    WayOut way;
    std::vector<std::string> zoneHears;
    std::vector<std::string> visitorHears;
};

void PrintTo(const TriggerCase& c, std::ostream* out) { *out << c.name; }


class TriggerMessages2DTest : public Contacts2DTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerMessages2DTest, EnterOnceStayWhileInsideExitOnce) {
    const TriggerCase& c = GetParam();
    auto& zone = MakeBox("Zone", {0, 0}, {2, 2}, true).AddComponent<ContactRecorder2D>();
    GameObject& visitor = MakeBall("Ball", {-5, 0}, 0);
    const auto heard = visitor.AddComponent<ContactRecorder2D>().log;
    if (c.way == WayOut::DeactivatedByTheZonesEnterHook)
        zone.onEnter = [](Collider2D& other) { other.gameObject().SetActive(false); };

    visitor.GetComponent<Rigidbody2D>()->SetPosition({0, 0});
    rig.RunFrames(3);
    switch (c.way) {
        case WayOut::Leaves: visitor.GetComponent<Rigidbody2D>()->SetPosition({5, 0}); break;
        case WayOut::Deactivated: visitor.SetActive(false); break;
        case WayOut::Destroyed: Destroy(visitor); break;
        case WayOut::DeactivatedByTheZonesEnterHook: break;
    }
    rig.RunFrames(3);

    EXPECT_EQ(zone.messages(), c.zoneHears);
    EXPECT_EQ(*heard, c.visitorHears);
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, TriggerMessages2DTest,
    ::testing::Values(
        TriggerCase{"Leaves", WayOut::Leaves,
                    {"Enter Ball", "Stay Ball", "Stay Ball", "Exit Ball"},
                    {"Enter Zone", "Stay Zone", "Stay Zone", "Exit Zone"}},
        // An inactive object hears nothing, so the visitor's own exit is not sent.
        TriggerCase{"Deactivated", WayOut::Deactivated,
                    {"Enter Ball", "Stay Ball", "Stay Ball", "Exit Ball"},
                    {"Enter Zone", "Stay Zone", "Stay Zone"}},
        // Destroyed at the end of the frame: it is still inside during that frame's step.
        TriggerCase{"Destroyed", WayOut::Destroyed,
                    {"Enter Ball", "Stay Ball", "Stay Ball", "Stay Ball", "Exit Ball"},
                    {"Enter Zone", "Stay Zone", "Stay Zone", "Stay Zone"}},
        TriggerCase{"DeactivatedByTheZonesEnterHook", WayOut::DeactivatedByTheZonesEnterHook,
                    {"Enter Ball", "Exit Ball"}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Contacts2DTest, CollisionEnterTellsTheOtherObjectsTagAndWhereTheSurfacesTouch) {
    GameObject& ground = MakeBox("ground", {0, -0.5f}, {10, 1});
    ground.SetTag("Ground");
    auto& groundHears = ground.AddComponent<ContactRecorder2D>();
    GameObject& ball = MakeBall("ball", {0, 2}, 1, 0.5f);
    ball.SetTag("Ball");
    auto& ballHears = ball.AddComponent<ContactRecorder2D>();

    rig.RunSeconds(1);

    ASSERT_FALSE(ballHears.collisions.empty());
    const Collision2D& hit = ballHears.collisions.front();
    EXPECT_EQ(hit.gameObject().tag(), "Ground");
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.02);
    EXPECT_NEAR(hit.contacts[0].point.x, 0, 0.02);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-4);  // from the ground towards the ball
    EXPECT_GT(hit.relativeVelocity.y, 3);            // the ground, seen from the falling ball, comes up
    EXPECT_EQ(ballHears.Count("Hit ground"), 1);

    ASSERT_EQ(groundHears.collisions.size(), 1u);
    EXPECT_EQ(groundHears.collisions[0].gameObject().tag(), "Ball");
    EXPECT_NEAR(groundHears.collisions[0].contacts[0].normal.y, -1, 1e-4);
}

TEST_F(Contacts2DTest, ColliderWithoutABodyMovedByGameCodeEntersASleepingTrigger) {
    GameObject& sensor = MakeBall("sensor", {0, 0}, 0, 0.5f);
    sensor.GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    auto& sensorHears = sensor.AddComponent<ContactRecorder2D>();
    rig.RunSeconds(1);
    ASSERT_TRUE(sensor.GetComponent<Rigidbody2D>()->IsSleeping());

    GameObject& door = MakeBox("door", {4, 0}, {0.5f, 0.5f});
    for (int i = 0; i < 8; ++i) {
        door.transform().Translate({-0.5f, 0, 0});
        rig.RunFrames(1);
    }
    EXPECT_EQ(sensorHears.Count("Enter door"), 1);
    door.transform().SetPosition({4, 0, 0});
    rig.RunFrames(1);
    EXPECT_EQ(sensorHears.Count("Exit door"), 1);
}

TEST_F(Contacts2DTest, LayersThatIgnoreEachOtherPassThrough) {
    constexpr int kWalls = 8, kPucks = 9, kMallets = 10;
    Physics2D::IgnoreLayerCollision(kWalls, kPucks);
    MakeBox("wall", {2, 0}, {0.2f, 10}).SetLayer(kWalls);
    GameObject& puck = MakeBall("puck", {0, 1}, 0);
    puck.SetLayer(kPucks);
    auto& puckHears = puck.AddComponent<ContactRecorder2D>();
    GameObject& mallet = MakeBall("mallet", {0, -1}, 0);
    mallet.SetLayer(kMallets);
    for (GameObject* o : {&puck, &mallet}) o->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});

    rig.RunSeconds(1);

    EXPECT_GT(puck.transform().position().x, 3);
    EXPECT_LT(mallet.transform().position().x, 2);
    EXPECT_TRUE(puckHears.messages().empty());
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kPucks, kWalls));
}

}  // namespace
}  // namespace engine
