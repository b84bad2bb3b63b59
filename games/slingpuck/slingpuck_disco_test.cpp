// The discs: which finger takes which disc, the pull and the shot, and the aims that end without one.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/input/input.hpp"
#include "engine/render/line_renderer.hpp"
#include "games/slingpuck/slingpuck_test_rig.hpp"

namespace duo {
namespace {

using glm::vec2;
using testing::SlingPuckRig;

constexpr int kAbajo = 2;   // the bottom half's middle disc, in line with the gap
constexpr int kArriba = 7;  // the top half's

class SlingPuckDiscoTest : public ::testing::Test {
protected:
    void Start(ModoJuego modo) {
        rig.Play(modo);
        ASSERT_TRUE(rig.RunUntilRunning());
    }
    bool Moving(int disco) { return glm::length(rig.disc(disco).Velocidad()) > 0; }
    // After the frame of a release: the next frame's physics steps apply the shot's force.
    void RunStep() { rig.RunFrames(1); }

    SlingPuckRig rig;
};

TEST_F(SlingPuckDiscoTest, AFullPullSlingsADiscFromTheEndOfItsHalfIntoTheOtherInUnderASecondAndItRestsWithinTwo) {
    Start(ModoJuego::MultiLocal);
    for (int i = 0; i < 10; ++i)  // the others along the side walls, out of the way
        if (i != kAbajo) rig.PlaceDisc(i, {i < 5 ? -4.2f : 4.2f, -8.0f + 1.6f * static_cast<float>(i % 5) * 2});
    rig.PlaceDisc(kAbajo, {0, -slingpuck::kHalfLength + 0.8f});
    rig.Pull(1, kAbajo, {0, -350});
    double crossed = -1, rest = -1;
    for (double t = 0; t < 3 && rest < 0; t += 1.0 / 30) {
        rig.RunFrames(1);
        if (crossed < 0 && rig.discAt(kAbajo).y > 0) crossed = t;
        if (crossed >= 0 && !Moving(kAbajo)) rest = t;
    }
    std::printf("[ figures  ] a full pull from the end: in the other half after %.2f s, at rest after %.2f s\n",
                crossed, rest);
    EXPECT_GE(crossed, 0);
    EXPECT_LT(crossed, 1.0);
    EXPECT_GE(rest, 0);
    EXPECT_LT(rest, 2.0);
    EXPECT_EQ(rig.disc(kAbajo).puntoJugadorAct(), 1);
}

TEST_F(SlingPuckDiscoTest, DiscsTakenByRealTouchesFlyOppositeThePullAsHardAsThePullUpToItsCap) {
    Start(ModoJuego::MultiLocal);
    // Three discs of the bottom half pulled at once by three fingers and let go in the same frame.
    struct Shot {
        int disco;
        vec2 at, pull;
    };
    const Shot shots[] = {{0, {-3, -6}, {0, -350}}, {1, {0, -6}, {-300, -300}}, {3, {3, -6}, {0, -175}}};
    rig.LineUpAll();
    for (const Shot& shot : shots) rig.PlaceDisc(shot.disco, shot.at);
    rig.RunFrames(1);
    for (int f = 0; f <= 3; ++f) {
        for (int i = 0; i < 3; ++i) {
            const vec2 from = SlingPuckRig::ScreenOf(shots[i].at);
            if (f == 0)
                rig.TouchDown(i + 1, from);
            else
                rig.TouchMove(i + 1, from + shots[i].pull * (static_cast<float>(f) / 3));
        }
        rig.RunFrames(1);
    }
    for (int i = 0; i < 3; ++i) rig.TouchUp(i + 1);
    rig.RunFrames(1);
    RunStep();
    float speeds[3];
    for (int i = 0; i < 3; ++i) {
        const vec2 velocity = rig.disc(shots[i].disco).Velocidad();
        EXPECT_GT(glm::dot(glm::normalize(velocity), -glm::normalize(shots[i].pull)), 0.9999f) << i;
        speeds[i] = glm::length(velocity);
    }
    EXPECT_FLOAT_EQ(speeds[1], speeds[0]);               // 424 pixels fire as hard as 350
    EXPECT_NEAR(speeds[0], 1050 * 0.02f / 1.15f, 1.5f);  // 3 x 350 for one step, less a frame's slowing
    EXPECT_NEAR(speeds[2], speeds[0] / 2, 0.3f);
    EXPECT_GT(SlingPuckRig::SoundsOf(rig.game().audioTirar), 0);
}

TEST_F(SlingPuckDiscoTest, AFingerTakesTheNearestDiscOfItsOwnHalfWithinAFingertipOfItsEdge) {
    Start(ModoJuego::MultiLocal);
    // Two discs of the bottom half side by side, their edges 0.4 apart (from x = -0.4 to x = 0); the later
    // one in the list is the nearer one in the second case, so the list's order decides nothing.
    struct Case {
        float x, y;  // where the finger goes down
        int taken;   // -1: none
    };
    const float kBelow = -5 - slingpuck::kDiscRadius - Ctrl_GameSlingPuck::kHolguraToque - 0.05f;
    const Case cases[] = {{-0.3f, -5, 0}, {-0.1f, -5, 1}, {-1, kBelow, -1}};
    rig.LineUpAll();
    rig.PlaceDisc(0, {-1, -5});
    rig.PlaceDisc(1, {0.6f, -5});
    rig.RunFrames(1);
    int finger = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        rig.TouchDown(finger, SlingPuckRig::ScreenOf({c.x, c.y}));
        rig.RunFrames(1);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(rig.disc(i).tirando(), i == c.taken) << i;
        rig.TouchUp(finger++);  // a tap: it fires nothing
        rig.RunFrames(2);
    }
    EXPECT_FALSE(Moving(0));
    EXPECT_FALSE(Moving(1));
}

// Which finger may take which disc: the half a touch goes down in decides, in both modes.
struct HalfCase {
    const char* what;
    ModoJuego modo;
    vec2 disc;   // where disc kAbajo lies
    vec2 touch;  // world point the finger goes down at
    bool taken;
};

TEST(SlingPuckHalvesTest, EachFingerTakesOnlyDiscsInItsOwnHalfAndInSoloNoneOfTheComputers) {
    const HalfCase cases[] = {
        {"a bottom finger on a bottom disc", ModoJuego::MultiLocal, {0, -5}, {0, -5}, true},
        {"a top finger on a top disc", ModoJuego::MultiLocal, {0, 5}, {0, 5}, true},
        {"a bottom finger on the edge of a disc just over the line",
         ModoJuego::MultiLocal,
         {0, 0.3f},
         {0, -0.2f},
         false},
        {"a top finger on the edge of a disc just under the line", ModoJuego::MultiLocal, {0, -0.3f}, {0, 0.2f}, false},
        {"in Solo, a bottom finger on a bottom disc", ModoJuego::Solo, {0, -5}, {0, -5}, true},
        {"in Solo, a top finger on a top disc", ModoJuego::Solo, {0, 5}, {0, 5}, false},
    };
    for (const HalfCase& c : cases) {
        SCOPED_TRACE(c.what);
        SlingPuckRig one;
        one.Play(c.modo);
        ASSERT_TRUE(one.RunUntilRunning());
        one.LineUpAll();
        one.PlaceDisc(kAbajo, c.disc);
        one.RunFrames(1);
        one.TouchDown(1, SlingPuckRig::ScreenOf(c.touch));
        one.RunFrames(1);
        EXPECT_EQ(one.disc(kAbajo).tirando(), c.taken);
        one.TouchMove(1, SlingPuckRig::ScreenOf(c.touch) + vec2(0, c.touch.y < 0 ? -250.0f : 250.0f));
        one.RunFrames(1);
        one.TouchUp(1);
        one.RunFrames(3);
        EXPECT_EQ(glm::length(one.disc(kAbajo).Velocidad()) > 0, c.taken);
    }
}

TEST_F(SlingPuckDiscoTest, ACancelledTouchEndsTheAimWithNoShotAndItsFingerIdLaterDrivesNothing) {
    Start(ModoJuego::MultiLocal);
    // Finger 0, the mouse or a phone's first finger, pulls a bottom disc; the system cancels the touch.
    rig.Pull(0, kAbajo, {0, -300}, 3, false);
    ASSERT_TRUE(rig.disc(kAbajo).tirando());
    rig.input().TouchCancel(0);
    rig.RunFrames(1);  // the frame that sees it cancelled
    EXPECT_FALSE(rig.disc(kAbajo).tirando());
    rig.RunFrames(2);
    EXPECT_FALSE(Moving(kAbajo));
    // The next touch with id 0 is the top player's, on a top disc: only that disc flies.
    rig.Pull(0, kArriba, {0, 300});
    RunStep();
    EXPECT_FALSE(Moving(kAbajo));
    EXPECT_TRUE(Moving(kArriba));
    EXPECT_LT(rig.disc(kArriba).Velocidad().y, 0);
}

TEST_F(SlingPuckDiscoTest, APauseOrTheEndEndsEveryAimAndAReleaseThenFiresNothing) {
    Start(ModoJuego::MultiLocal);
    rig.Pull(1, kAbajo, {0, -300}, 3, false);
    rig.Pull(2, kArriba, {0, 300}, 3, false);
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(rig.disc(kAbajo).tirando());
    EXPECT_FALSE(rig.disc(kArriba).tirando());
    rig.TouchUp(1);  // released behind the pause window
    rig.RunFrames(2);
    rig.PressKey(engine::KeyCode::Escape);
    rig.TouchUp(2);  // released after the resume: the aim ended with the pause
    rig.RunFrames(3);
    EXPECT_FALSE(Moving(kAbajo));
    EXPECT_FALSE(Moving(kArriba));

    rig.Pull(1, kAbajo, {0, -300}, 3, false);
    for (int i = 0; i < 10; ++i)  // every disc in the top half: the bottom player wins
        rig.PlaceDisc(i, {-3.6f + 1.8f * static_cast<float>(i % 5), i < 5 ? 6.0f : 8.4f});
    rig.RunFrames(1);
    ASSERT_TRUE(rig.game().terminado());
    EXPECT_FALSE(rig.disc(kAbajo).tirando());
    rig.TouchUp(1);
    rig.RunFrames(2);
    rig.Pull(3, 0, {0, 300});  // a new touch after the end takes nothing
    RunStep();
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(Moving(i)) << i;
        EXPECT_FALSE(rig.disc(i).tirando()) << i;
    }
}

TEST_F(SlingPuckDiscoTest, ADiscKnockedOverTheLineWhileAimedCannotBeSlungByItsAimer) {
    Start(ModoJuego::MultiLocal);
    rig.LineUpAll();
    rig.PlaceDisc(kAbajo, {0, -2});
    rig.RunFrames(1);
    rig.Pull(1, kAbajo, {0, -300}, 3, false);
    ASSERT_TRUE(rig.disc(kAbajo).tirando());
    rig.PlaceDisc(kAbajo, {0, 1.5f});  // knocked into the top half
    rig.RunFrames(1);
    EXPECT_FALSE(rig.disc(kAbajo).tirando());
    EXPECT_FALSE(rig.disc(kAbajo).goFlecha->activeSelf());
    rig.TouchUp(1);
    rig.RunFrames(1);
    RunStep();
    EXPECT_FALSE(Moving(kAbajo));
    EXPECT_EQ(rig.disc(kAbajo).puntoJugadorAct(), 1);
}

TEST_F(SlingPuckDiscoTest, TheBandAndArrowShowOnlyWhileAPullIsMadeAndATapFiresNothing) {
    Start(ModoJuego::MultiLocal);
    Ctrl_DiscoSlingPuck& disco = rig.disc(kAbajo);
    rig.Pull(1, kAbajo, {0, -200}, 3, false);
    EXPECT_TRUE(disco.goFlecha->activeSelf());
    EXPECT_TRUE(disco.banda->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(disco.goFlecha->transform().localScale().x, 1 + 200.0f / 500);
    EXPECT_NEAR(disco.goFlecha->transform().localEulerAngles().z, 0, 1e-3f);  // it points up, the shot's way
    rig.TouchUp(1);
    rig.RunFrames(1);
    EXPECT_FALSE(disco.goFlecha->activeSelf());
    EXPECT_FALSE(disco.banda->gameObject().activeSelf());
    RunStep();
    rig.PlaceDisc(kAbajo, {0, -6});
    rig.RunFrames(1);

    rig.Pull(2, kAbajo, {3, -4});  // 5 pixels: a tap that trembled
    RunStep();
    EXPECT_FALSE(Moving(kAbajo));
    EXPECT_EQ(SlingPuckRig::SoundsOf(rig.game().audioTirar), 0);
}

}  // namespace
}  // namespace duo
