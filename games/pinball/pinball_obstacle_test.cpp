// The obstacles on the centre line: both slide within their range (world units) and turn back at its
// ends; the bumper kicks the ball off; the cannon catches it, holds it still and fires it along its
// barrel from a timed sequence, and lets it leave before it takes it again.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/time.hpp"
#include "games/pinball/pinball_test_rig.hpp"

namespace duo {
namespace {

using testing::PinballRig;

class PinballObstacleTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.Play(ModoJuego::MultiLocal);
        ASSERT_TRUE(rig.RunUntilRunning());
        rig.game().tQuietaMax = rig.game().tMitadMax = 1e6f;  // a ball left alone stays in play
    }
    // The cannon on the table, after a point.
    Ctrl_PinballBumper& ShowCannon() {
        EXPECT_TRUE(rig.ScoreInto(1));
        EXPECT_TRUE(rig.RunUntilRunning(2));
        rig.game().tQuietaMax = rig.game().tMitadMax = 1e6f;
        return *rig.game().goCanon;
    }
    // The ball rolled into the cannon from below, slowly, and run until it is caught.
    bool RollIntoCannon(Ctrl_PinballBumper& cannon) {
        const glm::vec2 at = cannon.Body()->position();
        rig.PlaceBall(at + glm::vec2(0, 1.2f), {cannon.Body()->velocity().x, -6});
        return rig.RunUntil([&] { return cannon.bolaAtrapada; }, 0.5);
    }
    // The ball held where nothing reaches it.
    void Park() { rig.PlaceBall({-4.4f, 6.5f}); }

    PinballRig rig;
};

TEST_F(PinballObstacleTest, BothObstaclesSlideWithinTheirRangeOfTheCentreAndTurnBackAtItsEnds) {
    for (int obstaculo = 0; obstaculo < 2; ++obstaculo) {
        SCOPED_TRACE(obstaculo == 0 ? "bumper" : "cannon");
        Ctrl_PinballBumper& o = obstaculo == 0 ? *rig.game().goBumper : ShowCannon();
        float lowest = 1e9f, highest = -1e9f;
        for (int frame = 0; frame < 30 * 12; ++frame) {
            Park();
            rig.RunFrames(1);
            const glm::vec2 at = o.Body()->position();
            lowest = std::min(lowest, at.x);
            highest = std::max(highest, at.x);
            EXPECT_EQ(at.y, 0);
        }
        const float step = o.velDesplazamiento * 0.02f;
        EXPECT_NEAR(highest, o.posXMax, step + 1e-3f);
        EXPECT_NEAR(lowest, -o.posXMax, step + 1e-3f);
    }
}

TEST_F(PinballObstacleTest, TheBumperKicksTheBallOffFasterThanItCameWithItsSoundAndItsPop) {
    Ctrl_PinballBumper& bumper = *rig.game().goBumper;
    const glm::vec2 at = bumper.Body()->position();
    rig.PlaceBall(at + glm::vec2(0, -1.5f), {0, 6});
    float in = 0;
    ASSERT_TRUE(rig.RunUntil(
        [&] {
            const float vy = rig.ball().Velocidad().y;
            if (vy > 0) in = vy;
            return vy < 0;
        },
        0.5));
    EXPECT_GT(-rig.ball().Velocidad().y, in);
    EXPECT_GT(PinballRig::SoundsOf(rig.game().audioBumper), 0);
    EXPECT_TRUE(bumper.anim->IsInState("Toque"));
}

TEST_F(PinballObstacleTest, TheCannonHoldsTheBallStillThenFiresItAlongItsBarrelAtTheSpeedCap) {
    Ctrl_PinballBumper& cannon = ShowCannon();
    for (int shot = 0; shot < 4; ++shot) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(RollIntoCannon(cannon));
        const float caught = engine::Time::time();
        while (cannon.bolaAtrapada && engine::Time::time() - caught < 3) {
            rig.RunFrames(1);
            if (cannon.bolaAtrapada) {
                EXPECT_LT(glm::length(rig.ballAt() - cannon.Body()->position()), 0.1f);
            }
        }
        const float held = engine::Time::time() - caught;
        EXPECT_GE(held, cannon.tRetencionMin - 0.05f);
        EXPECT_LE(held, cannon.tRetencionMax + 0.05f);
        const glm::vec2 barrel = cannon.DireccionCanon();
        rig.RunFrames(2);
        const glm::vec2 v = rig.ball().Velocidad();
        EXPECT_NEAR(glm::length(v), rig.ball().velMax, 0.5f);
        EXPECT_GT(glm::dot(glm::normalize(v), barrel), 0.97f);
        rig.RunSeconds(0.6);
    }
}

TEST_F(PinballObstacleTest, TheCannonLetsAFiredBallLeaveBeforeItTakesItAgain) {
    Ctrl_PinballBumper& cannon = ShowCannon();
    ASSERT_TRUE(RollIntoCannon(cannon));
    ASSERT_TRUE(rig.RunUntil([&] { return !cannon.bolaAtrapada; }, 2));
    rig.RunFrames(2);
    EXPECT_FALSE(RollIntoCannon(cannon));  // straight back in while it reloads: it passes through
    rig.RunSeconds(cannon.tRecarga);
    EXPECT_TRUE(RollIntoCannon(cannon));
}

TEST_F(PinballObstacleTest, WhileTheCannonHoldsTheBallNeitherTheRestNorTheHalfClockRunsAndAPauseLosesNoShot) {
    Ctrl_PinballBumper& cannon = ShowCannon();
    rig.game().tQuietaMax = 3;
    rig.game().tMitadMax = 10;
    cannon.tRetencionMin = cannon.tRetencionMax = 4;  // longer than the rest limit
    ASSERT_TRUE(RollIntoCannon(cannon));
    rig.RunSeconds(2);
    rig.PressKey(engine::KeyCode::Escape);
    rig.RunSeconds(5);
    EXPECT_TRUE(cannon.bolaAtrapada);
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(rig.RunUntil([&] { return !cannon.bolaAtrapada; }, 2.2));
    EXPECT_TRUE(rig.game().iniciado());
    EXPECT_TRUE(rig.ball().gameObject().activeSelf());
    EXPECT_EQ(rig.points(), 1);
}

}  // namespace
}  // namespace duo
