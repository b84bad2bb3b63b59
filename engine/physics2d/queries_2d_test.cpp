/*
 * Checks rays, circle overlaps, point overlaps and camera picking against colliders placed at
 * known spots, so that each expected number follows from plain geometry. The first tests create
 * objects directly and query them without running a frame. The picking tests load a small table
 * scene instead, tap the screen, and read what a component in that scene wrote down during its
 * Update. The last one feeds in settings that can make no shape and looks for the log messages.
 */
#include "engine/physics2d/physics2d.hpp"

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/edge_collider_2d.hpp"
#include "engine/physics2d/polygon_collider_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {

// The tests count on the default box being 1 wide: centred at x = 3, it has its left face at 2.5.
BoxCollider2D& MakeBox(const char* name, glm::vec2 at, bool trigger = false) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition({at, 0});
    auto& box = o.AddComponent<BoxCollider2D>();
    box.SetIsTrigger(trigger);
    return box;
}

class Queries2DTest : public ::testing::Test {
protected:
    // gtest builds a new fixture, and with it a new rig, for each test.
    testing::TestRig rig;
};

TEST_F(Queries2DTest, RayHitsTheNearestBoxAndSkipsTriggersUnlessAsked) {
    MakeBox("zone", {1.5f, 0}, true);
    BoxCollider2D& near = MakeBox("near", {3, 0});
    BoxCollider2D& far = MakeBox("far", {6, 0});

    // Made this very frame, before any physics step.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &near);
    EXPECT_NEAR(hit.point.x, 2.5f, 0.02f);
    EXPECT_NEAR(hit.distance, 2.5f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);

    // From the right, the ray meets the face at 6.5 first. The direction has length 2, so this
    // also covers one that is not a unit vector.
    EXPECT_EQ(Physics2D::Raycast({10, 0}, {-2, 0}).collider, &far);
    // The ray ends at x = 2, short of the face at 2.5; the zone it crosses from 1 to 2 is a
    // trigger and does not count.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2));

    // Moved by game code, still without a step in between.
    near.transform().SetPosition({3, 5, 0});
    // The box now spans y from 4.5 to 5.5, so the ray along y = 0 passes under it.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, &far);

    Physics2D::SetQueriesHitTriggers(true);
    // The zone's face at x = 1 now comes before the one at 5.5.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).transform().gameObject().name(), "zone");
}

struct OutlineCase {
    const char* name;
    std::vector<glm::vec2> points;
    glm::vec2 rayFrom;
    float expectedHitY;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OutlineCase; failures then show the case's name instead of raw bytes.
void PrintTo(const OutlineCase& c, std::ostream* out) { *out << c.name; }


class PolygonOutlineTest : public Queries2DTest, public ::testing::WithParamInterface<OutlineCase> {};

TEST_P(PolygonOutlineTest, RayMeetsTheOutlineAsGiven) {
    GameObject& o = GameObject::Create("polygon");
    o.AddComponent<PolygonCollider2D>().SetPoints(GetParam().points);
    const RaycastHit2D hit = Physics2D::Raycast(GetParam().rayFrom, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, GetParam().expectedHitY, 0.02f);
}

// Begins at the top, (0, radius), and runs clockwise because x takes the sine. With 12 corners it
// exceeds Box2D's limit of 8 for one polygon, so the outline has to be both turned round and cut
// into triangles. A ray down x = 0 meets the top corner at y = radius.
std::vector<glm::vec2> RegularPolygon(int corners, float radius) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < corners; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(corners);
        points.push_back({radius * std::sin(a), radius * std::cos(a)});
    }
    return points;
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, PolygonOutlineTest,
    ::testing::Values(
        // An L: its hull would answer 1.5 here, in the notch.
        OutlineCase{"concave", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, {1.5f, 3}, 1},
        OutlineCase{"twelveCorners", RegularPolygon(12, 1), {0, 3}, 1}),
    [](const auto& test) { return std::string(test.param.name); });

// Picking discs with a finger, as a table game does: each new touch goes through the main camera to the
// table, and what lies under it (and within reach of it) is written down.
class DiscPicker : public Component {
public:
    static constexpr float kReach = 1;
    std::vector<std::string> under;              // GetRayIntersection under each touch, or "nothing"
    std::vector<std::vector<std::string>> near;  // OverlapCircleAll within reach, nearest first
    RaycastHit2D lastHit;

protected:
    void Update() override {
        for (const Touch& touch : Input::touches()) {
            // A touch can last several frames; taking only its first phase gives one entry per
            // tap.
            if (touch.phase != TouchPhase::Began) continue;
            const Camera& camera = *Camera::main();
            lastHit = Physics2D::GetRayIntersection(camera.ScreenPointToRay(touch.position));
            under.push_back(lastHit ? lastHit.collider->gameObject().name() : "nothing");
            const glm::vec2 onTable(camera.ScreenToWorldPoint({touch.position, 0}));
            // Added even when nothing is in reach, so entry i here and entry i of `under` belong
            // to the same touch.
            std::vector<std::string>& names = near.emplace_back();
            for (Collider2D* c : Physics2D::OverlapCircleAll(onTable, kReach)) names.push_back(c->gameObject().name());
        }
    }
};

void Disc(Scene& scene, const char* name, glm::vec2 at) {
    GameObject& disc = scene.CreateObject(name);
    disc.transform().SetPosition({at, 0});
    // Without gravity the discs stay where they are put while the taps run frames.
    disc.AddComponent<Rigidbody2D>().SetGravityScale(0);
    disc.AddComponent<CircleCollider2D>().SetRadius(0.6f);
}

// The usual 2D view: 100 pixels per unit, world (0, 0) at the middle of the screen (540, 960).
void BuildTable(Scene& scene) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 0, -10});
    camera.AddComponent<Camera>();
    GameObject& table = scene.CreateObject("Mesa");  // a trigger over the whole table
    auto& area = table.AddComponent<BoxCollider2D>();
    area.SetSize({10, 18});
    area.SetIsTrigger(true);
    Disc(scene, "Rojo", {-2, -4});
    Disc(scene, "Arriba", {0, 1});    // 0.4 from the middle of the screen
    Disc(scene, "Abajo", {0, -1.3f});  // 0.7 from it
    Disc(scene, "Izquierda", {3, -6});  // these two overlap; (3.3, -6) lies in both,
    Disc(scene, "Derecha", {3.5f, -6});  // nearer the middle of this one
    scene.CreateObject("Dedo").AddComponent<DiscPicker>();
}

class Pick2DTest : public Queries2DTest {
protected:
    void SetUp() override {
        // The scene has to be registered under this name before it can be loaded by it.
        rig.RegisterScene("Scenes/Mesa", BuildTable);
        rig.LoadScene("Scenes/Mesa");
    }
    DiscPicker& picker() { return *rig.Find("Dedo")->GetComponent<DiscPicker>(); }
};

// Pixels become world units as (x - 540) / 100 and (y - 960) / 100: (340, 560) is (-2, -4), (870,
// 360) is (3.3, -6), and (100, 1800) is (-4.4, 8.4), still within the 10 by 18 table.
TEST_F(Pick2DTest, ATouchPicksTheDiscUnderItThroughTheCamera) {
    rig.Tap({340, 560});   // on Rojo
    rig.Tap({540, 960});   // between Arriba and Abajo, on neither
    rig.Tap({870, 360});   // where Izquierda and Derecha overlap
    rig.Tap({100, 1800});  // the empty table

    EXPECT_EQ(picker().under, (std::vector<std::string>{"Rojo", "nothing", "Derecha", "nothing"}));
    using Names = std::vector<std::string>;
    // The last list is empty although the table lies there, since triggers are left out by
    // default.
    EXPECT_EQ(picker().near, (std::vector<Names>{{"Rojo"}, {"Arriba", "Abajo"}, {"Derecha", "Izquierda"}, {}}));
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, DiscPicker::kReach)->gameObject().name(), "Arriba");
}

TEST_F(Pick2DTest, AHitTellsWhereTheRayMetTheTableAndHowFarAlongIt) {
    rig.Tap({340, 560});
    const RaycastHit2D& hit = picker().lastHit;
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, -2, 1e-4f);
    EXPECT_NEAR(hit.point.y, -4, 1e-4f);
    EXPECT_NEAR(hit.distance, 10, 1e-4f);  // from the camera's plane at z = -10
    EXPECT_EQ(hit.rigidbody(), rig.Find("Rojo")->GetComponent<Rigidbody2D>());
}

TEST_F(Pick2DTest, TriggersArePickedOnlyWhenQueriesHitTriggersAndLoseToTheDiscOnTop) {
    Physics2D::SetQueriesHitTriggers(true);
    rig.Tap({100, 1800});
    // This point lies in the disc and in the table's trigger alike, and the disc is the expected
    // answer.
    rig.Tap({340, 560});
    EXPECT_EQ(picker().under, (std::vector<std::string>{"Mesa", "Rojo"}));
}

TEST_F(Pick2DTest, LayerMaskAndRaysThatMissTheTablePickNothing) {
    rig.Find("Rojo")->SetLayer(8);
    // The mask has every bit but 8, the layer Rojo was just moved to; the table under it is a
    // trigger, so nothing remains.
    EXPECT_EQ(Physics2D::OverlapPoint({-2, -4}, ~(1 << 8)), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-2, -4})->gameObject().name(), "Rojo");

    const Ray down{{-2, -4, -10}, {0, 0, 1}};
    EXPECT_TRUE(Physics2D::GetRayIntersection(down));
    // Starting at z = -10, a length of 9.5 ends at z = -0.5, before the table at z = 0.
    EXPECT_FALSE(Physics2D::GetRayIntersection(down, 9.5f));                   // stops short
    EXPECT_FALSE(Physics2D::GetRayIntersection({{-2, -4, -10}, {0, 0, -1}}));  // looks away
    EXPECT_FALSE(Physics2D::GetRayIntersection({{-3, -4, 0}, {1, 0, 0}}));     // along the table
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, -1).empty());
    EXPECT_TRUE(Log::Contains("OverlapCircle: needs a radius"));
}

TEST_F(Queries2DTest, SettingsThatMakeNoShapeAreLoggedAndCollideWithNothing) {
    GameObject& o = GameObject::Create("broken");
    o.AddComponent<CircleCollider2D>().SetRadius(0);
    o.AddComponent<PolygonCollider2D>().SetPoints({{-1, 0}, {1, 0}});
    // The two halves wind opposite ways: the area terms 0, -2, 0 and 2 add up to 0, so
    // ConvexPieces gives up at its area check.
    o.AddComponent<PolygonCollider2D>().SetPoints({{-1, -1}, {1, 1}, {1, -1}, {-1, 1}});  // crosses itself
    o.AddComponent<EdgeCollider2D>().SetPoints({{0, 0}});

    EXPECT_TRUE(Log::Contains("CircleCollider2D on 'broken'"));
    EXPECT_TRUE(Log::Contains("PolygonCollider2D on 'broken'"));
    EXPECT_TRUE(Log::Contains("EdgeCollider2D on 'broken'"));
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, -1}));
    // Runs frames with these colliders still present, so the world also has to cope with colliders
    // that own no shapes.
    rig.RunFrames(2);
}

}  // namespace
}  // namespace engine
