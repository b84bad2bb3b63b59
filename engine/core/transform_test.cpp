/*
 * Checks the transform's arithmetic and its hierarchy rules on a parent and child pair made afresh
 * for each test. Poses are set through local values and read back as world values, or the other
 * way round, with expected results simple enough to work out by hand. Comparisons of vectors allow
 * a small error, because the values pass through sines, matrices and inverses.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/engine.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {

bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

class TransformTest : public ::testing::Test {
protected:
    // The order matters: creating objects needs the rig's engine, and the child needs its parent.
    testing::TestRig rig;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
};

TEST_F(TransformTest, WorldPositionComposesParentTranslationRotationAndScale) {
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale({2, 2, 2});
    child.transform().SetLocalPosition({1, 0, 0});
    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees to (0, 2, 0), then moved by
    // 10 along x.
    EXPECT_TRUE(Near(child.transform().position(), {10, 2, 0}));
    EXPECT_TRUE(Near(child.transform().InverseTransformPoint(child.transform().position()), {0, 0, 0}));
    EXPECT_TRUE(Near(parent.transform().InverseTransformPoint({10, 2, 0}), {1, 0, 0}));
}

TEST_F(TransformTest, SetPositionUnderAParentPlacesTheObjectInTheWorld) {
    parent.transform().SetLocalPosition({5, 5, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 45});
    child.transform().SetPosition({1, 2, 3});
    EXPECT_TRUE(Near(child.transform().position(), {1, 2, 3}));
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    // Angles come back in [0, 360), so the cases use 350 rather than -10; x stays well under 90,
    // where y and z are still distinct.
    for (const glm::vec3 angles : {glm::vec3(0, 0, 90), glm::vec3(30, 40, 50), glm::vec3(0, 270, 0), glm::vec3(10, 0, 350)}) {
        child.transform().SetLocalEulerAngles(angles);
        EXPECT_TRUE(Near(child.transform().localEulerAngles(), angles)) << angles.x << " " << angles.y << " " << angles.z;
    }
}

TEST_F(TransformTest, RotateTurnsAboutTheObjectsOwnAxesOrTheWorlds) {
    struct Turn {
        glm::vec3 start, turn;
        bool selfSpace;
        glm::vec3 right, forward;  // where the object's axes point afterwards
    };
    // The two rows starting at x = 90 with the same z turn differ in selfSpace alone: about its
    // own z the right axis ends on world z, about the world's z it ends on y.
    for (const Turn& t : {Turn{{0, 0, 0}, {0, 0, 90}, true, {0, 1, 0}, {0, 0, 1}},
                          Turn{{0, 0, 30}, {0, 0, 60}, true, {0, 1, 0}, {0, 0, 1}},
                          Turn{{0, 0, 0}, {0, 0, -90}, true, {0, -1, 0}, {0, 0, 1}},
                          Turn{{0, 90, 0}, {0, 0, 90}, true, {0, 1, 0}, {1, 0, 0}},
                          Turn{{90, 0, 0}, {0, 0, 90}, true, {0, 0, 1}, {0, -1, 0}},
                          Turn{{90, 0, 0}, {0, 0, 90}, false, {0, 1, 0}, {1, 0, 0}},
                          Turn{{0, 0, 0}, {0, 90, 0}, true, {0, 0, -1}, {1, 0, 0}}}) {
        Transform& turned = parent.transform();
        turned.SetLocalEulerAngles(t.start);
        turned.Rotate(t.turn, t.selfSpace);
        EXPECT_TRUE(Near(turned.right(), t.right) && Near(turned.forward(), t.forward))
            << "start " << t.start.x << " " << t.start.y << " " << t.start.z << ", turn " << t.turn.z;
        EXPECT_NEAR(glm::length(turned.localRotation()), 1.0f, 1e-6f);
    }
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseAndFollowsActivity) {
    GameObject& other = GameObject::Create("other");
    other.transform().SetLocalPosition({3, 0, 0});
    other.SetActive(false);
    child.transform().SetLocalPosition({1, 1, 0});
    child.transform().SetParent(&other.transform());
    // The old parent sits at the origin, so the world position is (1, 1, 0); under the new one at
    // x = 3 the local position has to become (-2, 1, 0).
    EXPECT_TRUE(Near(child.transform().position(), {1, 1, 0}));
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(parent.transform().childCount(), 0);
    EXPECT_EQ(other.transform().Find("child"), &child.transform());
}

TEST_F(TransformTest, ParentingCannotMakeACycle) {
    // The child is already below the parent, so the request is ignored and the parent stays a
    // root.
    parent.transform().SetParent(&child.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
}

}  // namespace
}  // namespace engine
