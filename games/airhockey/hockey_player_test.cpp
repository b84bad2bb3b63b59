// The mallets: which finger steers which, how they move, and the computer opponent.
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "games/airhockey/hockey_test_rig.hpp"
#include "match/ctrl_pausa.hpp"

namespace duo {
namespace {

using glm::vec2;
using testing::HockeyRig;

// The table's centre line is at screen height 960; 100 logical pixels a world unit.
constexpr float kLine = 960;

class HockeyPlayerTest : public ::testing::Test {
protected:
    void Start(ModoJuego modo) {
        rig.Play(modo);
        ASSERT_TRUE(rig.RunUntilRunning());
        // The puck out of the way, at rest, so that no mallet meets it.
        rig.puckBody().SetPosition({-3.8f, 0});
    }
    vec2 At(int lado) { return rig.malletBody(lado).position(); }
    static vec2 StartPoint(int lado) { return lado == 1 ? -hockey::kMalletStartBottom : hockey::kMalletStartBottom; }
    static vec2 World(vec2 screen) { return {(screen.x - 540) / 100, (screen.y - kLine) / 100}; }

    HockeyRig rig;
};

struct SteerCase {
    const char* what;
    vec2 down, to;
    bool topMoves, bottomMoves;
};

TEST_F(HockeyPlayerTest, AFingerSteersOnlyTheMalletOfTheAreaItWentDownIn) {
    const SteerCase cases[] = {
        {"down in the bottom half, then across the line", {540, 400}, {300, 1500}, false, true},
        {"down in the top half", {540, 1500}, {300, 1400}, true, false},
        {"down in the band above the line, then into the top half", {540, kLine + 70}, {300, 1500}, false, false},
        {"down in the band below the line, then into the bottom half", {540, kLine - 70}, {300, 400}, false, false},
    };
    for (const SteerCase& c : cases) {
        SCOPED_TRACE(c.what);
        Start(ModoJuego::MultiLocal);
        rig.TouchDown(1, c.down);
        rig.RunFrames(1);
        rig.TouchMove(1, c.to);
        rig.RunSeconds(1);
        EXPECT_EQ(At(1) != StartPoint(1), c.topMoves);
        EXPECT_EQ(At(2) != StartPoint(2), c.bottomMoves);
        if (c.bottomMoves) {
            EXPECT_NEAR(At(2).y, -hockey::kMalletRadius, 0.05f);  // held by the centre barrier
        }
        rig.TouchUp(1);
        rig.RunFrames(2);
    }
}

TEST_F(HockeyPlayerTest, TwoFingersSteerBothMalletsAtOnceAndEachLandsExactlyOnItsTarget) {
    Start(ModoJuego::MultiLocal);
    const vec2 bottom{300, 500}, top{800, 1400};
    rig.TouchDown(1, bottom);
    rig.TouchDown(2, top);
    rig.RunSeconds(1);
    for (int frame = 0; frame < 10; ++frame) {  // on the target exactly, and held there without shaking
        EXPECT_EQ(At(2), vec2(rig.mallet(2).posObj));
        EXPECT_EQ(At(1), vec2(rig.mallet(1).posObj));
        EXPECT_EQ(rig.malletBody(2).velocity(), vec2(0, 0));
        rig.RunFrames(1);
    }
    EXPECT_LT(glm::distance(At(2), World(bottom)), 1e-3f);
    EXPECT_LT(glm::distance(At(1), World(top)), 1e-3f);
}

TEST_F(HockeyPlayerTest, TheFirstAcceptedFingerSteersAndLiftingTheLastOneStopsTheMallet) {
    Start(ModoJuego::MultiLocal);
    rig.TouchDown(1, {300, 500});
    rig.RunFrames(1);
    rig.TouchDown(2, {800, 300});  // later in the input's order
    rig.RunSeconds(1);
    EXPECT_LT(glm::distance(At(2), World({300, 500})), 1e-3f);
    rig.TouchUp(1);
    rig.RunSeconds(1);
    EXPECT_LT(glm::distance(At(2), World({800, 300})), 1e-3f);  // the second finger takes over

    rig.TouchMove(2, {200, 200});
    rig.RunFrames(2);
    rig.TouchUp(2);
    rig.RunFrames(3);
    const vec2 stopped = At(2);
    EXPECT_EQ(rig.malletBody(2).velocity(), vec2(0, 0));
    rig.RunFrames(5);
    EXPECT_EQ(At(2), stopped);
}

TEST_F(HockeyPlayerTest, AFingerIdThatComesBackFromElsewhereDoesNotSteer) {
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "lifted with a finger listed before it, which steered as it ended");
        Start(ModoJuego::MultiLocal);
        rig.TouchDown(1, {540, kLine - 60});  // in the band: it steers nothing while it moves
        rig.RunFrames(1);
        rig.TouchDown(2, {800, 300});
        rig.RunFrames(1);
        rig.TouchMove(1, {300, 500});
        rig.RunFrames(1);
        if (cancelled) rig.input().TouchCancel(2);
        rig.TouchUp(1);  // it ends inside the area, so it steers in the frame in which it ends
        if (!cancelled) rig.TouchUp(2);
        rig.RunFrames(3);
        const vec2 before = At(2);
        rig.TouchDown(2, {540, 1500});  // the same id, now the top player's
        rig.RunFrames(1);
        rig.TouchMove(2, {300, 1400});
        rig.RunSeconds(0.5);
        EXPECT_EQ(At(2), before);
        rig.TouchUp(2);
        rig.RunFrames(2);
    }
}

TEST_F(HockeyPlayerTest, MalletsStandStillWhileTheMatchIsNotRunning) {
    rig.Play(ModoJuego::MultiLocal);
    rig.TouchDown(1, {300, 500});
    rig.TouchDown(2, {800, 1400});
    ASSERT_TRUE(rig.RunUntil([&] { return rig.puck().gameObject().activeSelf(); }, 4));  // the countdown
    rig.RunSeconds(0.4);                                                                 // the serve delay
    EXPECT_EQ(At(1), StartPoint(1));
    EXPECT_EQ(At(2), StartPoint(2));
    rig.TouchUp(1);
    rig.TouchUp(2);
    ASSERT_TRUE(rig.RunUntilRunning());

    rig.Press("BtnPause");
    rig.TouchDown(3, {300, 500});
    rig.RunSeconds(0.5);
    EXPECT_EQ(At(2), StartPoint(2));
}

TEST_F(HockeyPlayerTest, TheComputerGuardsItsGoalWhileThePuckIsInTheOtherHalf) {
    Start(ModoJuego::Solo);
    Ctrl_HockeyPlayer& cpu = rig.mallet(1);
    EXPECT_TRUE(cpu.controladoCPU);
    EXPECT_FALSE(rig.mallet(2).controladoCPU);
    rig.puckBody().SetPosition({3, -4});
    ASSERT_TRUE(rig.RunUntil([&] { return cpu.cpuDefendiendo; }, 0.45));
    const glm::vec3 goal = cpu.goPorteriaPropia->transform().position();
    const glm::vec3 toPuck = glm::normalize(glm::vec3(3, -4, 0) - goal);
    EXPECT_NEAR(glm::length(cpu.posObj - (goal + 0.5f * toPuck)), 0, 1e-4f);
    rig.RunSeconds(1.5);
    EXPECT_NEAR(At(1).y, hockey::kHalfLength - hockey::kMalletRadius, 0.05f);  // against the goal's barrier
}

TEST_F(HockeyPlayerTest, TheComputerAttacksInItsOwnHalfReAimingEveryFourTenthsOfASecond) {
    Start(ModoJuego::Solo);
    Ctrl_HockeyPlayer& cpu = rig.mallet(1);
    rig.puckBody().SetPosition({-3, 1.5f});
    ASSERT_TRUE(rig.RunUntil([&] { return cpu.cpuDisparando && glm::vec2(cpu.posObj) == vec2(-3, 1.5f); }, 1));
    EXPECT_FALSE(cpu.cpuDefendiendo);
    // From here it heads for where the puck was at its last decision, and looks again 0.4 s later.
    for (const vec2 puck : {vec2(3, 5), vec2(-2, 4)}) {
        rig.puckBody().SetPosition(puck);
        rig.puckBody().SetVelocity({0, 0});
        const glm::vec3 aim = cpu.posObj;
        rig.RunFrames(10);
        EXPECT_EQ(cpu.posObj, aim);
        rig.RunFrames(3);
        EXPECT_EQ(glm::vec2(cpu.posObj), puck);
    }
    EXPECT_TRUE(cpu.cpuDisparando);

    rig.puckBody().SetPosition({3, -5});  // into the other half: back to guarding
    rig.RunFrames(14);
    EXPECT_TRUE(cpu.cpuDefendiendo);
    EXPECT_FALSE(cpu.cpuDisparando);
}

}  // namespace
}  // namespace duo
