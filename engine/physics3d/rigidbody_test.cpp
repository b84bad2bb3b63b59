#include "engine/physics3d/rigidbody.hpp"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/physics3d/box_collider.hpp"
#include "engine/physics3d/sphere_collider.hpp"
#include "engine/physics3d/test_support_3d.hpp"

namespace engine {
namespace {

// Adds the same force before every physics step.
class Pusher : public Component {
public:
    glm::vec3 force{0, 0, 0};

protected:
    void FixedUpdate() override { GetComponent<Rigidbody>()->AddForce(force); }
};

Rigidbody& MakeBall(const char* name, glm::vec3 at, bool gravity) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition(at);
    auto& rb = o.AddComponent<Rigidbody>();
    rb.SetUseGravity(gravity);
    o.AddComponent<SphereCollider>();
    return rb;
}

// One frame is one physics step, so each RunFrames(1) below is exactly one step.
class RigidbodyTest : public ::testing::Test {
protected:
    testing::TestRig rig{OneStepPerFrame()};
};

TEST_F(RigidbodyTest, ForceActsOverTheNextStepAndImpulseAtOnce) {
    Rigidbody& rb = MakeBall("robot", {0, 0, 0}, false);
    rb.SetMass(2);

    rb.AddForce({0, 0, 10}, ForceMode::Impulse);
    EXPECT_NEAR(rb.velocity().z, 5, 1e-5);

    rb.SetVelocity({0, 0, 0});
    rb.AddForce({0, 0, 10});
    EXPECT_EQ(rb.velocity().z, 0);
    rig.RunFrames(1);
    EXPECT_NEAR(rb.velocity().z, 10 * 0.02 / 2, 1e-5);
    rig.RunFrames(1);  // the force is spent
    EXPECT_NEAR(rb.velocity().z, 10 * 0.02 / 2, 1e-5);
}

TEST_F(RigidbodyTest, FrozenRotationHoldsUnderAPushAndLiftingItLetsTheBodyTumble) {
    GameObject& ground = GameObject::Create("ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    auto& floor = ground.AddComponent<BoxCollider>();
    floor.SetSize({20, 1, 20});
    floor.SetMaterial({1, 0});
    // A tall box pushed at its middle: friction holds its foot, so the push tips it over.
    GameObject& post = GameObject::Create("post");
    post.transform().SetPosition({0, 1, 0});
    auto& rb = post.AddComponent<Rigidbody>();
    auto& box = post.AddComponent<BoxCollider>();
    box.SetSize({0.5f, 2, 0.5f});
    box.SetMaterial({1, 0});
    post.AddComponent<Pusher>().force = {6, 0, 0};
    rb.SetConstraints(RigidbodyConstraints::FreezeRotation);

    rig.RunSeconds(1);
    EXPECT_NEAR(glm::angle(rb.rotation()), 0, 1e-4);

    rb.SetConstraints(RigidbodyConstraints::None);
    rig.RunSeconds(1);
    EXPECT_GT(glm::angle(rb.rotation()), 0.5f);
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    Rigidbody& rb = MakeBall("robot", {0, 0, 0}, false);
    rb.SetVelocity({1, 0, 0});
    rig.RunFrames(1);
    rb.transform().SetPosition({5, 5, 5});
    rig.RunFrames(1);
    EXPECT_NEAR(rb.position().x, 5.02f, 1e-4);
    EXPECT_NEAR(rb.position().y, 5, 1e-4);
    EXPECT_NEAR(rb.velocity().x, 1, 1e-5);
}

TEST(RigidbodyInterpolationTest, DrawnPoseAdvancesEvenlyAtThirtyFramesPerSecondWithoutSlowingTheBody) {
    testing::TestRig rig;  // 1/30 s frames: one or two 0.02 s steps each
    Rigidbody& rb = MakeBall("robot", {0, 0, 0}, false);
    rb.SetInterpolate(true);
    rb.SetVelocity({3, 0, 0});
    std::vector<float> drawn;
    for (int frame = 0; frame < 30; ++frame) {
        rig.RunFrames(1);
        drawn.push_back(rb.transform().position().x);
        const float lag = rb.position().x - drawn.back();
        EXPECT_GE(lag, -1e-4f);
        EXPECT_LE(lag, 3 * 0.02f + 1e-4f);  // at most one step behind
    }
    for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i] - drawn[i - 1], 3.0f / 30, 1e-4) << i;
    EXPECT_NEAR(rb.position().x, 3, 1e-3);  // one second at 3 m/s: never dragged back to a drawn pose
}

}  // namespace
}  // namespace engine
