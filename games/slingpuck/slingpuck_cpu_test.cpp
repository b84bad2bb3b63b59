// The computer: what it slings and when, through pauses, with waits it cannot use and with a disc it
// cannot aim.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "games/slingpuck/slingpuck_test_rig.hpp"

namespace duo {
namespace {

using glm::vec2;
using testing::SlingPuckRig;

class SlingPuckCpuTest : public ::testing::Test {
protected:
    void Start() {
        rig.Play(ModoJuego::Solo);
        ASSERT_TRUE(rig.RunUntilRunning());
    }
    Ctrl_IASlingPuck& ia() { return *rig.game().ia; }
    // Runs until the computer has fired once more, for at most `seconds`.
    bool RunUntilShot(double seconds) {
        const int before = ia().disparos();
        return rig.RunUntil([&] { return ia().disparos() > before; }, seconds);
    }

    SlingPuckRig rig;
};

TEST_F(SlingPuckCpuTest, TheComputerSlingsADiscOfItsHalfAtTheGapEveryOneToTwoAndAHalfSeconds) {
    Start();
    EXPECT_TRUE(rig.game().p2CPU());
    EXPECT_TRUE(ia().iniciada());
    std::vector<float> times;
    for (int shot = 0; shot < 8; ++shot) {
        rig.ResetBoard();  // every shot from a board at rest, seen on its own
        std::vector<vec2> before;
        for (int i = 0; i < 10; ++i) before.push_back(rig.discAt(i));
        ASSERT_TRUE(RunUntilShot(2.6));
        times.push_back(engine::Time::time());
        rig.RunFrames(1);
        int moved = 0;
        for (int i = 0; i < 10; ++i) {
            const vec2 velocity = rig.disc(i).Velocidad();
            if (glm::length(velocity) == 0) continue;
            ++moved;
            EXPECT_GE(i, 5) << "only the computer's discs";
            const vec2 toGap = glm::normalize(vec2(0, 0) - before[static_cast<std::size_t>(i)]);
            EXPECT_GT(glm::dot(glm::normalize(velocity), toGap), 0.9999f);
        }
        EXPECT_EQ(moved, 1);
    }
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 1.0f - 0.04f);
        EXPECT_LE(times[i] - times[i - 1], 2.5f + 0.04f);
    }
    EXPECT_EQ(SlingPuckRig::SoundsOf(rig.game().audioTirar), 0);  // its shots make no snap
}

TEST_F(SlingPuckCpuTest, APauseAtAnyMomentHoldsTheComputerWhichPlaysOnOnceResumed) {
    Start();
    for (int pause = 0; pause < 12; ++pause) {
        SCOPED_TRACE(pause);
        rig.ResetBoard();              // the computer never runs out of discs
        rig.RunFrames(1 + pause * 7);  // pauses fall at every point of the computer's wait
        rig.PressKey(engine::KeyCode::Escape);
        const int during = ia().disparos();
        rig.RunSeconds(3);
        EXPECT_EQ(ia().disparos(), during);
        rig.PressKey(engine::KeyCode::Escape);
        ASSERT_TRUE(rig.game().iniciado());
        EXPECT_TRUE(RunUntilShot(2.6));
    }
}

TEST(SlingPuckCpuWaitsTest, WaitsThatCannotBeUsedGiveWayToTheDefaults) {
    SlingPuckRig rig;
    rig.PlayWithClock(ModoJuego::Solo, 90);
    rig.game().ia->minT = 0;
    rig.game().ia->maxT = 0;
    ASSERT_TRUE(rig.RunUntilRunning());
    EXPECT_FLOAT_EQ(rig.game().ia->minT, Ctrl_IASlingPuck::kMinTPorDefecto);
    EXPECT_FLOAT_EQ(rig.game().ia->maxT, Ctrl_IASlingPuck::kMaxTPorDefecto);
    rig.RunSeconds(0.9);
    EXPECT_EQ(rig.game().ia->disparos(), 0);
}

TEST_F(SlingPuckCpuTest, ADiscLyingOnTheAimPointIsPassedOver) {
    Start();
    ia().goPCentral->transform().SetPosition({0, 3, 0});
    rig.LineUpAll();
    for (int i = 6; i < 10; ++i) rig.PlaceDisc(i, {-3.6f + 1.8f * static_cast<float>(i - 5), -6});  // now the human's
    rig.PlaceDisc(5, {0, 3});  // the computer's last disc, on the aim point
    rig.RunSeconds(6);
    EXPECT_EQ(ia().disparos(), 0);
    EXPECT_EQ(rig.disc(5).Velocidad(), vec2(0, 0));
    EXPECT_EQ(rig.discAt(5), vec2(0, 3));
}

}  // namespace
}  // namespace duo
