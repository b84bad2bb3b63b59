#include "engine/physics2d/physics2d.hpp"

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/edge_collider_2d.hpp"
#include "engine/physics2d/polygon_collider_2d.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {

BoxCollider2D& MakeBox(const char* name, glm::vec2 at, bool trigger = false) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition({at, 0});
    auto& box = o.AddComponent<BoxCollider2D>();
    box.SetIsTrigger(trigger);
    return box;
}

class Queries2DTest : public ::testing::Test {
protected:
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

    EXPECT_EQ(Physics2D::Raycast({10, 0}, {-2, 0}).collider, &far);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2));

    // Moved by game code, still without a step in between.
    near.transform().SetPosition({3, 5, 0});
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, &far);

    Physics2D::SetQueriesHitTriggers(true);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).transform().gameObject().name(), "zone");
}

struct OutlineCase {
    const char* name;
    std::vector<glm::vec2> points;
    glm::vec2 rayFrom;
    float expectedHitY;
};

void PrintTo(const OutlineCase& c, std::ostream* out) { *out << c.name; }


class PolygonOutlineTest : public Queries2DTest, public ::testing::WithParamInterface<OutlineCase> {};

TEST_P(PolygonOutlineTest, RayMeetsTheOutlineAsGiven) {
    GameObject& o = GameObject::Create("polygon");
    o.AddComponent<PolygonCollider2D>().SetPoints(GetParam().points);
    const RaycastHit2D hit = Physics2D::Raycast(GetParam().rayFrom, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, GetParam().expectedHitY, 0.02f);
}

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

TEST_F(Queries2DTest, SettingsThatMakeNoShapeAreLoggedAndCollideWithNothing) {
    GameObject& o = GameObject::Create("broken");
    o.AddComponent<CircleCollider2D>().SetRadius(0);
    o.AddComponent<PolygonCollider2D>().SetPoints({{-1, 0}, {1, 0}});
    o.AddComponent<PolygonCollider2D>().SetPoints({{-1, -1}, {1, 1}, {1, -1}, {-1, 1}});  // crosses itself
    o.AddComponent<EdgeCollider2D>().SetPoints({{0, 0}});

    EXPECT_TRUE(Log::Contains("CircleCollider2D on 'broken'"));
    EXPECT_TRUE(Log::Contains("PolygonCollider2D on 'broken'"));
    EXPECT_TRUE(Log::Contains("EdgeCollider2D on 'broken'"));
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, -1}));
    rig.RunFrames(2);
}

}  // namespace
}  // namespace engine
