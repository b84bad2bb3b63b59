/*
 * Runs a whole engine through a test rig, one physics step per frame, and checks from the side of
 * game code which contact messages arrive, what a collision reports, and how raycasts and scene
 * gravity behave. A test places its objects, lets frames pass and compares what the
 * ContactRecorder components have logged, so missing, repeated and misordered messages all show.
 * The two parameterised suites cover the ways a visitor can leave a trigger and the pairs that
 * meet without a dynamic body.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics3d/box_collider.hpp"
#include "engine/physics3d/cylinder_collider.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/physics3d/sphere_collider.hpp"
#include "engine/physics3d/test_support_3d.hpp"

namespace engine {
namespace {

// Without a Rigidbody the object is static. The shapes fill a unit cube by default, so `scale` is
// the size in metres: {2, 2, 2} at the origin reaches from -1 to 1 on each axis.
template <class Shape>
GameObject& MakeStatic(const char* name, glm::vec3 at, glm::vec3 scale, bool trigger = false) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition(at);
    o.transform().SetLocalScale(scale);
    o.AddComponent<Shape>().SetIsTrigger(trigger);
    return o;
}

// With `gravity` false the ball stays where it is put, so a test alone decides when it touches
// something.
GameObject& MakeBall(const char* name, glm::vec3 at, bool gravity, float radius = 0.25f) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition(at);
    o.AddComponent<Rigidbody>().SetUseGravity(gravity);
    o.AddComponent<SphereCollider>().SetRadius(radius);
    return o;
}

// One frame is one physics step.
class ContactsTest : public ::testing::Test {
protected:
    testing::TestRig rig{OneStepPerFrame()};
};

enum class WayOut { Leaves, Deactivated, Destroyed };

// Only the visitor's log differs between the cases; what the zone hears is the same for all and
// stands in the test itself.
struct TriggerCase {
    const char* name;
    WayOut way;
    std::vector<std::string> visitorHears;
};

// GoogleTest finds PrintTo by the argument's type and uses it to show a failing case by name
// instead of as raw bytes.
void PrintTo(const TriggerCase& c, std::ostream* out) { *out << c.name; }


class TriggerMessagesTest : public ContactsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerMessagesTest, EnterOnceExitOnce) {
    auto& zone = MakeStatic<BoxCollider>("Zone", {0, 0, 0}, {2, 2, 2}, true).AddComponent<ContactRecorder>();
    GameObject& visitor = MakeBall("Ball", {-5, 0, 0}, false);
    // Taken while the visitor exists and read at the end, when in the Destroyed case its recorder
    // is gone.
    const auto heard = visitor.AddComponent<ContactRecorder>().log;

    // A jump from x = -5 into the middle of the zone, with no step in which the ball is only near
    // it.
    visitor.GetComponent<Rigidbody>()->SetPosition({0, 0, 0});
    // One frame is enough for the Enter; the other two would bring out an Enter repeated while the
    // ball stays inside.
    rig.RunFrames(3);
    switch (GetParam().way) {
        case WayOut::Leaves: visitor.GetComponent<Rigidbody>()->SetPosition({5, 0, 0}); break;
        case WayOut::Deactivated: visitor.SetActive(false); break;
        case WayOut::Destroyed: Destroy(visitor); break;
    }
    rig.RunFrames(3);

    // The zone hears the Exit in all three cases, also when the ball was switched off or destroyed
    // instead of moving away.
    EXPECT_EQ(zone.messages(), (ContactRecorder::Log{"Enter Ball", "Exit Ball"}));
    EXPECT_EQ(*heard, GetParam().visitorHears);
}

INSTANTIATE_TEST_SUITE_P(WaysOut, TriggerMessagesTest,
                         ::testing::Values(TriggerCase{"Leaves", WayOut::Leaves, {"Enter Zone", "Exit Zone"}},
                                           // An inactive object hears nothing.
                                           TriggerCase{"Deactivated", WayOut::Deactivated, {"Enter Zone"}},
                                           TriggerCase{"Destroyed", WayOut::Destroyed, {"Enter Zone"}}),
                         [](const auto& test) { return std::string(test.param.name); });

// Pairs of which neither side is dynamic, as 2D has them: a trigger meets every collider.
enum class Carrier { None, Kinematic };  // None: no Rigidbody, static and moved by its transform

struct Side {
    Carrier carrier;
    bool trigger;
};

struct CrossingCase {
    const char* name;
    Side mover;  // moved by its transform from the left, across the other
    Side other;  // stands in the middle
    bool heard;
};

void PrintTo(const CrossingCase& c, std::ostream* out) { *out << c.name; }

GameObject& MakeSide(const char* name, const Side& side, float x) {
    GameObject& o = MakeStatic<BoxCollider>(name, {x, 0, 0}, {0.6f, 0.6f, 0.6f}, side.trigger);
    if (side.carrier == Carrier::Kinematic) o.AddComponent<Rigidbody>().SetIsKinematic(true);
    return o;
}

class CrossingTest : public ContactsTest, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(CrossingTest, TriggerMessagesGoBothWaysWhateverTheBodies) {
    const CrossingCase& c = GetParam();
    GameObject& mover = MakeSide("Mover", c.mover, -3.05f);
    GameObject& other = MakeSide("Other", c.other, 0);
    auto& moverHears = mover.AddComponent<ContactRecorder>();
    auto& otherHears = other.AddComponent<ContactRecorder>();
    for (int frame = 0; frame < 26; ++frame) {
        // Moves the transform and not the body, so the change reaches Bullet through
        // SyncTransforms at the next step.
        mover.transform().Translate({0.25f, 0, 0});
        rig.RunFrames(1);
    }
    using Log = ContactRecorder::Log;
    EXPECT_EQ(moverHears.messages(), (c.heard ? Log{"Enter Other", "Exit Other"} : Log{}));
    EXPECT_EQ(otherHears.messages(), (c.heard ? Log{"Enter Mover", "Exit Mover"} : Log{}));
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, CrossingTest,
    ::testing::Values(
        CrossingCase{"MovedTriggerAndStaticCollider", {Carrier::None, true}, {Carrier::None, false}, true},
        CrossingCase{"MovedTriggerAndKinematicBody", {Carrier::None, true}, {Carrier::Kinematic, false}, true},
        CrossingCase{"TwoTriggers", {Carrier::None, true}, {Carrier::None, true}, true},
        CrossingCase{"KinematicTriggerAndStaticCollider", {Carrier::Kinematic, true}, {Carrier::None, false}, true},
        CrossingCase{"MovedColliderAndKinematicTrigger", {Carrier::None, false}, {Carrier::Kinematic, true}, true},
        // Solid pairs without a dynamic side still pass through each other unheard.
        CrossingCase{"KinematicBodyAndStaticCollider", {Carrier::Kinematic, false}, {Carrier::None, false}, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ContactsTest, CollisionEnterTellsTheOtherObjectsTagAndWhereTheSurfacesTouch) {
    // One metre thick and centred at -0.5, so the ground's surface lies at y = 0, where the
    // contact point is expected.
    GameObject& ground = MakeStatic<BoxCollider>("ground", {0, -0.5f, 0}, {10, 1, 10});
    ground.SetTag("Ground");
    auto& groundHears = ground.AddComponent<ContactRecorder>();
    GameObject& ball = MakeBall("ball", {0, 2, 0}, true, 0.5f);
    ball.SetTag("Ball");
    auto& ballHears = ball.AddComponent<ContactRecorder>();

    // The ball's underside starts 1.5 m up and needs about 0.55 s to fall, which leaves time for
    // it to rest and for a repeated Enter to show.
    rig.RunSeconds(1);

    ASSERT_EQ(ballHears.collisions.size(), 1u);
    const Collision& hit = ballHears.collisions.front();
    EXPECT_EQ(hit.gameObject().tag(), "Ground");
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.03);
    EXPECT_NEAR(hit.contacts[0].point.x, 0, 0.03);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-3);  // from the ground towards the ball
    // After a fall of 1.5 m the ball moves at about -5.4 and the ground at 0, so the difference is
    // about +5.4.
    EXPECT_GT(hit.relativeVelocity.y, 3);             // the ground, seen from the falling ball, comes up

    ASSERT_EQ(groundHears.collisions.size(), 1u);
    EXPECT_EQ(groundHears.collisions[0].gameObject().tag(), "Ball");
    // The same contact seen from the ground: the normal points from the ball down to the ground.
    EXPECT_NEAR(groundHears.collisions[0].contacts[0].normal.y, -1, 1e-3);
}

TEST_F(ContactsTest, ColliderWithoutABodyMovedByGameCodeEntersASleepingBodysTrigger) {
    GameObject& sensor = MakeBall("sensor", {0, 0, 0}, false, 0.5f);
    sensor.GetComponent<SphereCollider>()->SetIsTrigger(true);
    auto& sensorHears = sensor.AddComponent<ContactRecorder>();
    rig.RunSeconds(3);
    // The sensor must really sleep, or the test would not show that a sleeping body's trigger
    // still notices what comes in.
    ASSERT_TRUE(sensor.GetComponent<Rigidbody>()->IsSleeping());

    GameObject& door = MakeStatic<BoxCollider>("door", {4, 0, 0}, {0.5f, 0.5f, 0.5f});
    // The sensor reaches 0.5 from the origin and the door 0.25 from its centre, so they overlap
    // below x = 0.75: the door, moving from 4 in steps of 0.5, enters on its seventh step, at 0.5.
    for (int i = 0; i < 8; ++i) {
        door.transform().Translate({-0.5f, 0, 0});
        rig.RunFrames(1);
    }
    EXPECT_EQ(sensorHears.Count("Enter door"), 1);
    door.transform().SetPosition({4, 0, 0});
    rig.RunFrames(1);
    EXPECT_EQ(sensorHears.Count("Exit door"), 1);
}

TEST_F(ContactsTest, RobotPushedOffTheRoundArenaLeavesItsVolumeAndFalls) {
    MakeStatic<CylinderCollider>("Arena", {0, 0, 0}, {6, 0.2f, 6});  // top at y = 0.1
    // The volume is 1 high around y = 0.6, so it begins at 0.1, right on the disc's top, and ends
    // at 1.1.
    auto& volume = MakeStatic<CylinderCollider>("ArenaVolume", {0, 0.6f, 0}, {6, 1, 6}, true)
                       .AddComponent<ContactRecorder>();
    GameObject& robot = GameObject::Create("Robot");
    // The robot is a unit cube, so at y = 0.6 its underside is at 0.1 and it starts standing on
    // the disc.
    robot.transform().SetPosition({0, 0.6f, 0});
    auto& rb = robot.AddComponent<Rigidbody>();
    robot.AddComponent<BoxCollider>();
    auto& robotHears = robot.AddComponent<ContactRecorder>();

    rig.RunSeconds(0.5);
    EXPECT_EQ(volume.messages(), (ContactRecorder::Log{"Enter Robot"}));
    EXPECT_NEAR(rb.position().y, 0.6f, 0.02f);  // standing on the disc

    // The force is added anew before each step while the robot slides towards the rim, 3 m from
    // the middle.
    for (int i = 0; i < 100; ++i) {
        rb.AddForce({40, 0, 0});
        rig.RunFrames(1);
    }
    EXPECT_EQ(volume.messages(), (ContactRecorder::Log{"Enter Robot", "Exit Robot"}));
    // One hit for the whole slide shows that a dragged contact does not end and begin again on the
    // way.
    EXPECT_EQ(robotHears.Count("Hit Arena"), 1);
    EXPECT_EQ(robotHears.Count("Leave Arena"), 1);
    EXPECT_LT(rb.position().y, -1);
}

TEST_F(ContactsTest, CameraRayPicksTheNearestCubeAndLooksThroughTriggers) {
    // Spans y = 3.5 to 6.5, between the ray's origin and both cubes, so a ray stopped by triggers
    // would end here.
    MakeStatic<BoxCollider>("volume", {0, 5, 0}, {3, 3, 3}, true);
    GameObject& top = MakeStatic<BoxCollider>("top", {0, 2, 0}, {1, 1, 1});
    GameObject& bottom = MakeStatic<BoxCollider>("bottom", {0, 0, 0}, {1, 1, 1});
    const Ray down{{0, 10, 0}, {0, -1, 0}};

    // Made this very frame, before any physics step.
    RaycastHit hit = Physics::Raycast(down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.transform().gameObject(), &top);
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-3);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4);
    // From y = 10 down to the top cube's upper face at 2.5 is 7.5, so the ray of length 7 below
    // ends at y = 3 and misses.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3);
    EXPECT_FALSE(Physics::Raycast(down, 7));

    // Moved by game code, still without a step in between.
    top.transform().SetPosition({5, 2, 0});
    EXPECT_EQ(&Physics::Raycast(down).transform().gameObject(), &bottom);
}

TEST_F(ContactsTest, EverySceneLoadPutsTheGravityBackBeforeTheBuilderRuns) {
    rig.RegisterScene("Scenes/Pozo", [](Scene&) { Physics::SetGravity({0, 0, 16}); });
    glm::vec3 gravitySeen{0, 0, 0};
    // Records the gravity inside the builder, since a reset that came after the builder would look
    // the same from outside.
    rig.RegisterScene("Scenes/Menu", [&](Scene&) { gravitySeen = Physics::gravity(); });
    rig.LoadScene("Scenes/Pozo");
    ASSERT_EQ(Physics::gravity(), glm::vec3(0, 0, 16));
    rig.LoadScene("Scenes/Menu");
    EXPECT_EQ(gravitySeen, glm::vec3(0, -9.81f, 0));
}

}  // namespace
}  // namespace engine
