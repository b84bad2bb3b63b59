/*
 * Runs small scenes through a test rig and compares what colliders are told about each other with
 * exact expectations. MakeBox, MakeBall and MakeSide build the objects, and a ContactRecorder2D on
 * them logs messages such as "Enter Ball" in the order they arrive. Three parameterised suites
 * cover a ball passing through a trigger, pairs that mostly have no dynamic side crossing each
 * other, and one side of an overlapping pair going away. The remaining tests look at collision
 * details, a sleeping trigger, ignored layers and the settings across scene loads. Objects are set
 * up or moved first and frames run afterwards, because messages come out of the steps.
 */
#include <algorithm>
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

// Adds no Rigidbody2D, so the box gets a static body of its own unless the caller adds a carrier
// afterwards, as MakeSide does.
GameObject& MakeBox(const char* name, glm::vec2 at, glm::vec2 size, bool trigger = false) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition({at, 0});
    auto& box = o.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return o;
}

// The body type is left at its default. With a gravityScale of 0 the ball stays where it is put,
// so the test alone decides when it moves.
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
    // GoogleTest builds a new fixture for each test, so layers, gravity and objects set in one
    // test do not reach the next through this rig.
    testing::TestRig rig{OneStepPerFrame()};
};

// How the visitor stops overlapping the zone. The first three happen between frames, the last one
// from inside the zone's own enter message.
enum class WayOut { Leaves, Deactivated, Destroyed, DeactivatedByTheZonesEnterHook };

// Both lists are the complete logs in order, so one extra, missing or swapped message fails the
// case.
struct TriggerCase {
    const char* name;
    WayOut way;
    std::vector<std::string> zoneHears;
    std::vector<std::string> visitorHears;
};

// GoogleTest finds this overload by its argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const TriggerCase& c, std::ostream* out) { *out << c.name; }


class TriggerMessages2DTest : public Contacts2DTest, public ::testing::WithParamInterface<TriggerCase> {};

// The zone covers x from -1 to 1 and the ball starts at -5, well outside. Three frames inside give
// Enter, Stay, Stay; then the ball goes in the way the case names, and three more frames show the
// Exit and that nothing follows it.
TEST_P(TriggerMessages2DTest, EnterOnceStayWhileInsideExitOnce) {
    const TriggerCase& c = GetParam();
    auto& zone = MakeBox("Zone", {0, 0}, {2, 2}, true).AddComponent<ContactRecorder2D>();
    GameObject& visitor = MakeBall("Ball", {-5, 0}, 0);
    // The log is held by the test itself and read through *heard at the end, because in the
    // Destroyed case the recorder is gone by then together with the visitor.
    const auto heard = visitor.AddComponent<ContactRecorder2D>().log;
    // Switches the visitor off while the enter is being handed out. The zone is told first, so the
    // ball is inactive before its own turn and its expected log is empty.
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
    // The exit needs only the first of these frames, or the second for Destroyed. The rest would
    // reveal a repeated Exit or a late Stay.
    rig.RunFrames(3);

    EXPECT_EQ(zone.messages(), c.zoneHears);
    EXPECT_EQ(*heard, c.visitorHears);
}

// The last argument turns the case name into the test's name, so names must be unique and made of
// letters, digits and underscores only.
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

// Pairs of which neither side is dynamic: Box2D itself never pairs them, the engine's own pass does.
enum class Carrier { None, Kinematic, Dynamic };  // None: no Rigidbody2D, a static collider of its own
// Transform is carried out by the test loop, one Translate per frame. Velocity is set once in
// MakeSide and needs a carrier, since without a Rigidbody2D there is nothing to give a speed to.
enum class Motion { Still, Transform, Velocity };

struct Side {
    Carrier carrier;
    Motion motion;
    bool trigger;
};

// When heard is false, both logs must stay empty although the two boxes cross just the same.
struct CrossingCase {
    const char* name;
    Side mover;  // comes from the left and crosses to the right
    Side other;  // stands in the middle, or comes the other way
    bool heard;
};

void PrintTo(const CrossingCase& c, std::ostream* out) { *out << c.name; }

// Small against the 0.6 wide boxes, so that no step jumps over the overlap. The boxes overlap
// along about 1.2 units of relative travel: four or five steps with one side moving, and still two
// or more when both move and close in by 0.5 per step.
constexpr float kStepTravel = 0.25f;  // per step, on either moving side

// Gravity is off on any carrier, so that a dynamic side stays at the height of the other one and
// cannot fall out of its way.
GameObject& MakeSide(const char* name, const Side& side, float x) {
    GameObject& o = MakeBox(name, {x, 0}, {0.6f, 0.6f}, side.trigger);
    if (side.carrier != Carrier::None) {
        auto& body = o.AddComponent<Rigidbody2D>();
        body.SetGravityScale(0);
        if (side.carrier == Carrier::Kinematic) body.SetBodyType(RigidbodyType2D::Kinematic);
        // Heads for the middle from whichever side it starts on. Travel per step over a 0.02 s
        // step gives 0.25 / 0.02 = 12.5 units/s, the same pace as the transform moves.
        if (side.motion == Motion::Velocity) body.SetVelocity({(x < 0 ? 1 : -1) * kStepTravel / 0.02f, 0});
    }
    return o;
}

// Enter once, then only stays (at least one), then exit once.
::testing::AssertionResult CrossedOnce(const std::vector<std::string>& log, const std::string& other) {
    const auto stay = [&](const std::string& m) { return m == "Stay " + other; };
    // The size check comes first because front() and back() need a log that is not empty. With 3
    // or more entries the range between the first and the last is also never empty, so at least
    // one Stay is required.
    const bool shape = log.size() >= 3 && log.front() == "Enter " + other && log.back() == "Exit " + other &&
                       std::all_of(log.begin() + 1, log.end() - 1, stay);
    if (shape) return ::testing::AssertionSuccess();
    // Lists the whole log, since a bare false would not show which message was missing or doubled.
    auto failure = ::testing::AssertionFailure() << "heard:";
    for (const std::string& m : log) failure << " [" << m << "]";
    return failure;
}

class Crossing2DTest : public Contacts2DTest, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(Crossing2DTest, TriggerMessagesGoBothWaysWhateverTheBodies) {
    const CrossingCase& c = GetParam();
    GameObject& mover = MakeSide("Mover", c.mover, -3.05f);
    GameObject& other = MakeSide("Other", c.other, c.other.motion == Motion::Still ? 0 : 3.05f);
    auto& moverHears = mover.AddComponent<ContactRecorder2D>();
    auto& otherHears = other.AddComponent<ContactRecorder2D>();
    bool enteredDuringAStep = false;
    // Reads the clock from inside the message, because after RunFrames returns it can no longer be
    // told whether the enter was sent during a fixed step.
    moverHears.onEnter = [&](Collider2D&) { enteredDuringAStep = rig.engine().clock().inFixedStep; };

    for (int frame = 0; frame < 26; ++frame) {
        // The moves come before the frame, so that the step in that frame already sees the new
        // positions.
        if (c.mover.motion == Motion::Transform) mover.transform().Translate({kStepTravel, 0, 0});
        if (c.other.motion == Motion::Transform) other.transform().Translate({-kStepTravel, 0, 0});
        rig.RunFrames(1);
    }
    // Guards the cases that expect silence: two boxes that never met would also leave empty logs
    // and pass for the wrong reason.
    ASSERT_GT(mover.transform().position().x, other.transform().position().x + 1) << "they must have crossed";

    if (c.heard) {
        EXPECT_TRUE(CrossedOnce(moverHears.messages(), "Other"));
        EXPECT_TRUE(CrossedOnce(otherHears.messages(), "Mover"));
        EXPECT_TRUE(enteredDuringAStep);
    } else {
        EXPECT_TRUE(moverHears.messages().empty());
        EXPECT_TRUE(otherHears.messages().empty());
    }
}

constexpr Side kMovedTrigger{Carrier::None, Motion::Transform, true};

// MovedTriggerAndDynamicBody is the one case with a dynamic side. Box2D pairs it by itself, and a
// second Enter from the engine's own pass would break the expected shape.
INSTANTIATE_TEST_SUITE_P(
    Bodies, Crossing2DTest,
    ::testing::Values(
        CrossingCase{"MovedTriggerAndStaticCollider", kMovedTrigger, {Carrier::None, Motion::Still, false}, true},
        CrossingCase{"MovedTriggerAndKinematicBody", kMovedTrigger, {Carrier::Kinematic, Motion::Still, false}, true},
        CrossingCase{"MovedTriggerAndMovedCollider", kMovedTrigger, {Carrier::None, Motion::Transform, false}, true},
        CrossingCase{"MovedTriggerAndDynamicBody", kMovedTrigger, {Carrier::Dynamic, Motion::Still, false}, true},
        CrossingCase{"TwoMovedTriggers", kMovedTrigger, kMovedTrigger, true},
        CrossingCase{"MovedColliderAndStaticTrigger", {Carrier::None, Motion::Transform, false},
                     {Carrier::None, Motion::Still, true}, true},
        CrossingCase{"KinematicTriggerAndStaticCollider", {Carrier::Kinematic, Motion::Velocity, true},
                     {Carrier::None, Motion::Still, false}, true},
        CrossingCase{"KinematicBodyAndMovedTrigger", {Carrier::Kinematic, Motion::Velocity, false}, kMovedTrigger,
                     true},
        // Solid pairs without a dynamic side still pass through each other unheard.
        CrossingCase{"KinematicBodyAndStaticCollider", {Carrier::Kinematic, Motion::Velocity, false},
                     {Carrier::None, Motion::Still, false}, false}),
    [](const auto& test) { return std::string(test.param.name); });

enum class Goes { TriggerDeactivated, TriggerDestroyed, OtherDeactivated, OtherDestroyed };

// The stayer is the side that remains and is told of the exit. The goer's list ends with a Stay,
// as it is inactive or destroyed when the exit is sent.
struct GoingCase {
    const char* name;
    Goes goes;
    std::vector<std::string> stayerHears;
    std::vector<std::string> goerHears;
};

void PrintTo(const GoingCase& c, std::ostream* out) { *out << c.name; }

class Going2DTest : public Contacts2DTest, public ::testing::WithParamInterface<GoingCase> {};

// Nothing moves here. The zone covers x from -0.3 to 0.3 and the crate from -0.1 to 0.5, so they
// overlap from the first step, and the pair can only end because one side goes.
TEST_P(Going2DTest, APairWithoutADynamicSideEndsWhenOneSideGoes) {
    const GoingCase& c = GetParam();
    GameObject& zone = MakeSide("Zone", {Carrier::None, Motion::Still, true}, 0);
    GameObject& crate = MakeSide("Crate", {Carrier::Kinematic, Motion::Still, false}, 0.2f);
    const bool triggerGoes = c.goes == Goes::TriggerDeactivated || c.goes == Goes::TriggerDestroyed;
    // Goer and stayer are roles: the same two objects swap them depending on whether the trigger
    // or the solid crate is the one to go.
    GameObject& goer = triggerGoes ? zone : crate;
    GameObject& stayer = triggerGoes ? crate : zone;
    // Only the goer's log is held separately, since its recorder may be destroyed before the
    // expectations run. The stayer's recorder lives on and can be asked directly.
    const auto goerHears = goer.AddComponent<ContactRecorder2D>().log;
    auto& stayerHears = stayer.AddComponent<ContactRecorder2D>();

    rig.RunFrames(3);
    if (c.goes == Goes::TriggerDeactivated || c.goes == Goes::OtherDeactivated)
        goer.SetActive(false);
    else
        Destroy(goer);
    rig.RunFrames(3);

    EXPECT_EQ(stayerHears.messages(), c.stayerHears);
    EXPECT_EQ(*goerHears, c.goerHears);
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, Going2DTest,
    ::testing::Values(
        GoingCase{"TriggerDeactivated", Goes::TriggerDeactivated,
                  {"Enter Zone", "Stay Zone", "Stay Zone", "Exit Zone"},
                  {"Enter Crate", "Stay Crate", "Stay Crate"}},
        // Destroyed at the end of the frame: it is still inside during that frame's step.
        GoingCase{"TriggerDestroyed", Goes::TriggerDestroyed,
                  {"Enter Zone", "Stay Zone", "Stay Zone", "Stay Zone", "Exit Zone"},
                  {"Enter Crate", "Stay Crate", "Stay Crate", "Stay Crate"}},
        GoingCase{"OtherDeactivated", Goes::OtherDeactivated,
                  {"Enter Crate", "Stay Crate", "Stay Crate", "Exit Crate"},
                  {"Enter Zone", "Stay Zone", "Stay Zone"}},
        GoingCase{"OtherDestroyed", Goes::OtherDestroyed,
                  {"Enter Crate", "Stay Crate", "Stay Crate", "Stay Crate", "Exit Crate"},
                  {"Enter Zone", "Stay Zone", "Stay Zone", "Stay Zone"}}),
    [](const auto& test) { return std::string(test.param.name); });

// The ground's top is at y = 0 and the ball's underside at 1.5. A fall of 1.5 units takes about
// 0.55 s and ends at about 5.4 units/s, so one second is enough for the hit and the speed is
// clearly above the 3 asked for.
TEST_F(Contacts2DTest, CollisionEnterTellsTheOtherObjectsTagAndWhereTheSurfacesTouch) {
    GameObject& ground = MakeBox("ground", {0, -0.5f}, {10, 1});
    ground.SetTag("Ground");
    auto& groundHears = ground.AddComponent<ContactRecorder2D>();
    GameObject& ball = MakeBall("ball", {0, 2}, 1, 0.5f);
    ball.SetTag("Ball");
    auto& ballHears = ball.AddComponent<ContactRecorder2D>();

    rig.RunSeconds(1);

    // ASSERT stops the test here, as front() on an empty list would be undefined. The check of
    // contacts before index 0 serves the same purpose.
    ASSERT_FALSE(ballHears.collisions.empty());
    const Collision2D& hit = ballHears.collisions.front();
    EXPECT_EQ(hit.gameObject().tag(), "Ground");
    // The ground has a collider but no Rigidbody2D, so there is no body to name.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.02);
    EXPECT_NEAR(hit.contacts[0].point.x, 0, 0.02);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-4);  // from the ground towards the ball
    EXPECT_GT(hit.relativeVelocity.y, 3);            // the ground, seen from the falling ball, comes up
    EXPECT_EQ(ballHears.Count("Hit ground"), 1);

    // The same touch told from the other side: one collision only, and a normal that points the
    // other way.
    ASSERT_EQ(groundHears.collisions.size(), 1u);
    EXPECT_EQ(groundHears.collisions[0].gameObject().tag(), "Ball");
    EXPECT_NEAR(groundHears.collisions[0].contacts[0].normal.y, -1, 1e-4);
}

// Box2D does not update contacts between bodies that are asleep or static, so moving a static
// collider has to wake the sensor. Without that wake the door would slide in unnoticed.
TEST_F(Contacts2DTest, ColliderWithoutABodyMovedByGameCodeEntersASleepingTrigger) {
    GameObject& sensor = MakeBall("sensor", {0, 0}, 0, 0.5f);
    sensor.GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    auto& sensorHears = sensor.AddComponent<ContactRecorder2D>();
    rig.RunSeconds(1);
    // Without this check the test could pass with a sensor that was awake all along and prove
    // nothing about waking.
    ASSERT_TRUE(sensor.GetComponent<Rigidbody2D>()->IsSleeping());

    GameObject& door = MakeBox("door", {4, 0}, {0.5f, 0.5f});
    // The door goes from x = 4 to 0 in eight moves. With a half width of 0.25 against the sensor's
    // radius of 0.5 it overlaps below 0.75, so after the seventh move (0.5) and the eighth (0).
    for (int i = 0; i < 8; ++i) {
        door.transform().Translate({-0.5f, 0, 0});
        rig.RunFrames(1);
    }
    EXPECT_EQ(sensorHears.Count("Enter door"), 1);
    door.transform().SetPosition({4, 0, 0});
    rig.RunFrames(1);
    EXPECT_EQ(sensorHears.Count("Exit door"), 1);
}

// Puck and mallet fly at the same wall with the same speed, two units apart in height so that they
// do not meet. The mallet is on a layer that still collides and shows that the wall does stop what
// it should.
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
    // Asked with the layers the other way round, since ignoring a pair must hold in both orders.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kPucks, kWalls));
}

// The settings belong to the scene: a load puts them back before the next builder runs.
TEST_F(Contacts2DTest, EverySceneLoadPutsThePhysicsSettingsBackBeforeTheBuilderRuns) {
    constexpr int kZones = 8, kPucks = 9;
    rig.RegisterScene("Scenes/Luna", [](Scene&) {
        Physics2D::SetGravity({0, -1.6f});
        Physics2D::IgnoreLayerCollision(kZones, kPucks);
        Physics2D::SetQueriesHitTriggers(true);
    });
    // These start as the opposite of what is expected, so the checks also fail if Tierra's builder
    // never runs.
    glm::vec2 gravitySeen{0, 0};
    bool apartSeen = true, triggersSeen = true;
    rig.RegisterScene("Scenes/Tierra", [&](Scene&) {
        gravitySeen = Physics2D::gravity();
        apartSeen = Physics2D::GetIgnoreLayerCollision(kZones, kPucks);
        triggersSeen = Physics2D::queriesHitTriggers();
    });
    rig.LoadScene("Scenes/Luna");
    // A puck resting in a zone, both kept across loads, on layers that Luna sets apart.
    GameObject& zone = MakeBox("Zone", {0, 0}, {2, 2}, true);
    zone.SetLayer(kZones);
    auto& zoneHears = zone.AddComponent<ContactRecorder2D>();
    GameObject& puck = MakeBall("Puck", {0, 0}, 0);
    puck.SetLayer(kPucks);
    // Both must outlive the load, because the test is about whether an existing pair on formerly
    // separate layers is found again.
    DontDestroyOnLoad(zone);
    DontDestroyOnLoad(puck);
    rig.RunFrames(3);
    // The puck lies in the middle of the zone, so only the ignored layers can keep this log empty.
    ASSERT_TRUE(zoneHears.messages().empty());
    ASSERT_EQ(Physics2D::gravity(), glm::vec2(0, -1.6f));

    rig.LoadScene("Scenes/Tierra");
    EXPECT_EQ(gravitySeen, glm::vec2(0, -9.81f));
    EXPECT_FALSE(apartSeen);
    EXPECT_FALSE(triggersSeen);
    rig.RunFrames(1);  // Box2D pairs the two at the end of one step and sees them touch in the next
    EXPECT_EQ(zoneHears.Count("Enter Puck"), 1);

    // Reloading the active scene is a load too.
    rig.LoadScene("Scenes/Luna");
    // A value that neither the defaults nor Luna's builder use, so finding -1.6 afterwards shows
    // that the builder ran again.
    Physics2D::SetGravity({0, -3});
    rig.LoadScene("Scenes/Luna");
    EXPECT_EQ(Physics2D::gravity(), glm::vec2(0, -1.6f));
}

}  // namespace
}  // namespace engine
