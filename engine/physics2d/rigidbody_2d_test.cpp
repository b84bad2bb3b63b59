/*
 * Runs small scenes through the test rig and compares the bodies' poses and velocities with values
 * worked out by hand. Most scenes switch gravity off, so that the force or velocity under test is
 * the only cause of motion. The fixture ties one frame to one step, while the interpolation test
 * uses the rig's default timing, because it needs frames and steps to fall out of line.
 */
#include "engine/physics2d/rigidbody_2d.hpp"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics2d/test_support_2d.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {

// Adds the same force before every physics step.
class Pusher2D : public Component {
public:
    glm::vec2 force{0, 0};

protected:
    // A force lasts for one step only, so a steady push has to be added again before each.
    void FixedUpdate() override { GetComponent<Rigidbody2D>()->AddForce(force); }
};

Rigidbody2D& MakeBody(const char* name, glm::vec2 at, float gravityScale) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition({at, 0});
    auto& rb = o.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(gravityScale);
    o.AddComponent<CircleCollider2D>();
    return rb;
}

// One frame is one physics step, so each RunFrames(1) below is exactly one step.
class Rigidbody2DTest : public ::testing::Test {
protected:
    testing::TestRig rig{OneStepPerFrame()};
};

TEST_F(Rigidbody2DTest, ForceActsOverTheNextStepAndImpulseAtOnce) {
    Rigidbody2D& rb = MakeBody("body", {0, 0}, 0);
    rb.SetMass(2);

    // An impulse of 10 on a mass of 2 changes the velocity by 5 without waiting for a step.
    rb.AddForce({10, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb.velocity().x, 5, 1e-5);

    rb.SetVelocity({0, 0});
    rb.AddForce({10, 0});
    // The force is only gathered so far; the step turns it into 10 x 0.02 / 2 = 0.1.
    EXPECT_EQ(rb.velocity().x, 0);
    rig.RunFrames(1);
    EXPECT_NEAR(rb.velocity().x, 10 * 0.02 / 2, 1e-5);
    rig.RunFrames(1);  // the force is spent
    EXPECT_NEAR(rb.velocity().x, 10 * 0.02 / 2, 1e-5);
}

TEST_F(Rigidbody2DTest, FrozenRotationHoldsUnderAPushAndLiftingItLetsTheBodyTumble) {
    GameObject& ground = GameObject::Create("ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider2D>().SetSize({20, 1});
    ground.GetComponent<BoxCollider2D>()->SetMaterial({1, 0});
    // A tall box pushed at its middle: friction holds its foot, so the push tips it over.
    GameObject& post = GameObject::Create("post");
    // The ground's top is at y = 0 and the post is 2 high, so with its centre at 1 it stands
    // exactly on the ground.
    post.transform().SetPosition({0, 1, 0});
    auto& rb = post.AddComponent<Rigidbody2D>();
    post.AddComponent<BoxCollider2D>().SetSize({0.5f, 2});
    post.GetComponent<BoxCollider2D>()->SetMaterial({1, 0});
    post.AddComponent<Pusher2D>().force = {6, 0};
    rb.SetConstraints(RigidbodyConstraints2D::FreezeRotation);

    rig.RunSeconds(1);
    // Compared without a tolerance: frozen rotation must not drift at all.
    EXPECT_EQ(rb.rotation(), 0);
    EXPECT_EQ(rb.angularVelocity(), 0);

    rb.SetConstraints(RigidbodyConstraints2D::None);
    rig.RunSeconds(1);
    // A box 0.5 wide and 2 high passes its balance point at about 14 degrees, so 30 means it is
    // falling, not rocking. Either direction counts.
    EXPECT_GT(std::abs(rb.rotation()), 30);
}

TEST_F(Rigidbody2DTest, FrozenAxisStaysWhereItWasUnderAPush) {
    Rigidbody2D& rb = MakeBody("body", {1, 2}, 0);
    rb.SetConstraints(RigidbodyConstraints2D::FreezePositionX);
    rb.gameObject().AddComponent<Pusher2D>().force = {5, 5};
    rig.RunFrames(10);
    // The x axis is pushed as hard as y and still has to match exactly, in the body and in the
    // transform.
    EXPECT_EQ(rb.position().x, 1);
    EXPECT_EQ(rb.transform().position().x, 1);
    // With mass 1 the push adds 0.1 to the speed each step, so ten steps bring y to about 2.11;
    // the bound leaves room below that.
    EXPECT_GT(rb.position().y, 2.05f);
}

TEST_F(Rigidbody2DTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    Rigidbody2D& rb = MakeBody("body", {0, 0}, 0);
    rb.SetVelocity({1, 0});
    rig.RunFrames(1);
    rb.transform().SetPosition({5, 5, 0});
    rig.RunFrames(1);
    // The teleport replaces the 0.02 travelled in the first step, and the kept velocity then adds
    // 1 x 0.02 to the new x of 5.
    EXPECT_NEAR(rb.position().x, 5.02f, 1e-4);
    EXPECT_NEAR(rb.position().y, 5, 1e-4);
    EXPECT_NEAR(rb.velocity().x, 1, 1e-5);
}

TEST_F(Rigidbody2DTest, MovePositionTravelsInOneStepAndLeavesTheVelocityAsItWas) {
    Rigidbody2D& rb = MakeBody("mover", {0, 0}, 0);
    // A kinematic body is not turned aside by gravity or contacts, so it has to arrive exactly.
    rb.SetBodyType(RigidbodyType2D::Kinematic);
    rb.MovePosition({1, 0.5f});
    rig.RunFrames(1);
    EXPECT_NEAR(rb.position().x, 1, 1e-4);
    EXPECT_NEAR(rb.position().y, 0.5f, 1e-4);
    // Covering (1, 0.5) in 0.02 s takes a velocity of (50, 25), which must not remain after the
    // step.
    EXPECT_EQ(rb.velocity(), glm::vec2(0, 0));
}

TEST_F(Rigidbody2DTest, ColliderOnAChildRidesOnTheParentsBody) {
    GameObject& ship = GameObject::Create("ship");
    ship.transform().SetPosition({0, 5, 0});
    auto& rb = ship.AddComponent<Rigidbody2D>();
    GameObject& wing = GameObject::Create("wing", &ship.transform());
    wing.transform().SetLocalPosition({2, 0, 0});
    wing.AddComponent<BoxCollider2D>();

    rig.RunSeconds(0.5);

    const float y = rb.position().y;
    // Makes sure the ship really fell from 5; had it stayed there, the height check on the wing
    // would prove nothing.
    ASSERT_LT(y, 4);
    EXPECT_NEAR(wing.transform().position().y, y, 1e-4);
    // The ray comes down at x = 2, where only the wing is, yet the hit must name the ship's body.
    const RaycastHit2D hit = Physics2D::Raycast({2, 10}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.rigidbody(), &rb);
    EXPECT_NEAR(hit.point.y, y + 0.5f, 0.02f);
}

// A small body at 150 units/s (3 units a step) against a plate 0.1 thick on a free dynamic body: only
// a bullet is swept against it; set before the body is in the world or after, it stops short.
TEST_F(Rigidbody2DTest, OnlyABulletIsStoppedByAThinDynamicPlateItWouldCrossBetweenTwoSteps) {
    enum class Bullet { No, SetBeforeEnabled, SetAfterwards };
    for (const Bullet bullet : {Bullet::No, Bullet::SetBeforeEnabled, Bullet::SetAfterwards}) {
        SCOPED_TRACE(static_cast<int>(bullet));
        GameObject& plate = GameObject::Create("plate");
        plate.transform().SetPosition({5, 0, 0});
        auto& plateBody = plate.AddComponent<Rigidbody2D>();
        plateBody.SetGravityScale(0);
        // Far heavier than the shot, so the plate hardly moves when hit and x = 5 stays a fair
        // dividing line.
        plateBody.SetMass(1000);
        plate.AddComponent<BoxCollider2D>().SetSize({0.1f, 4});

        GameObject& shot = GameObject::Create("shot");
        // Built while inactive, so that SetBeforeEnabled sets the flag with no body there to
        // receive it, and enabling has to carry it over.
        shot.SetActive(false);
        auto& rb = shot.AddComponent<Rigidbody2D>();
        rb.SetGravityScale(0);
        shot.AddComponent<CircleCollider2D>().SetRadius(0.1f);
        if (bullet == Bullet::SetBeforeEnabled) rb.SetBullet(true);
        shot.SetActive(true);
        if (bullet == Bullet::SetAfterwards) rb.SetBullet(true);
        EXPECT_EQ(rb.bullet(), bullet != Bullet::No);
        rb.SetVelocity({150, 0});

        rig.RunFrames(4);
        if (bullet == Bullet::No)
            EXPECT_GT(rb.position().x, 5.1f);
        else
            EXPECT_LT(rb.position().x, 5);
        // The next round uses the same places, so the old pair has to be gone first.
        Destroy(plate);
        Destroy(shot);
        rig.RunFrames(1);
    }
}

TEST(Rigidbody2DInterpolationTest, DrawnPoseAdvancesEvenlyAtThirtyFramesPerSecondWithoutSlowingTheBody) {
    testing::TestRig rig;  // 1/30 s frames: one or two 0.02 s steps each
    Rigidbody2D& rb = MakeBody("puck", {0, 0}, 0);
    rb.SetInterpolate(true);
    rb.SetVelocity({3, 0});
    std::vector<float> drawn;
    for (int frame = 0; frame < 30; ++frame) {
        rig.RunFrames(1);
        // Steps alone would move the picture by 0.06 or 0.12 a frame. Blended, the first frame has
        // run one step with 0.0133 s left over, two thirds of a step, and draws 0.04; the second
        // draws 0.14.
        drawn.push_back(rb.transform().position().x);
        const float lag = rb.position().x - drawn.back();
        EXPECT_GE(lag, -1e-4f);
        EXPECT_LE(lag, 3 * 0.02f + 1e-4f);  // at most one step behind
    }
    // Starts at 1 because each check needs the frame before it; each gap should be 3 / 30 = 0.1.
    for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i] - drawn[i - 1], 3.0f / 30, 1e-4) << i;
    EXPECT_NEAR(rb.position().x, 3, 1e-3);  // one second at 3 units/s: never dragged back to a drawn pose
}

}  // namespace
}  // namespace engine
