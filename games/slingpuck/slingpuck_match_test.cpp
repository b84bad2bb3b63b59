// The match: the counts, read from each disc's centre; the win at ten; the clock, its extra time after a
// tie and the draw that caps it; and a board that stands still after the end.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "frame/palette.hpp"
#include "games/slingpuck/slingpuck_test_rig.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"

namespace duo {
namespace {

using glm::vec2;
using testing::SlingPuckRig;

// Index 2 in kStartBottom is the start point {0, -4.6}. Disc 7 is its image in the top half, since
// indices 5 to 9 belong to the top.
constexpr int kAbajo = 2;  // the bottom half's middle disc, in line with the gap

class SlingPuckMatchTest : public ::testing::Test {
protected:
    // An ASSERT that fails in here leaves only this helper: the test is marked as failed, but its
    // body still runs on.
    void Start(float clock = 90) {
        rig.PlayWithClock(ModoJuego::MultiLocal, clock);
        ASSERT_TRUE(rig.RunUntilRunning());
    }
    // Read from the labels on the board rather than from the game's counters, so a count that
    // never reaches the screen fails too.
    std::string Score() { return rig.TextOf("PuntosAbajo") + "-" + rig.TextOf("PuntosArriba"); }
    // The gap's bursts: both replay at every side change.
    bool Burst() { return rig.game().lPartGol[0]->activeSelf() && rig.game().lPartGol[1]->activeSelf(); }
    nlohmann::json EndWindow() { return rig.game().ventanaFin->DumpSection(); }

    SlingPuckRig rig;
};

// Ten seconds of play take the label from 01:30 to 01:20. Escape then has to hold it there through
// five more seconds, and timeLeft is checked as well because the label shows whole seconds only.
TEST_F(SlingPuckMatchTest, TheBoardStartsFiveAllWithTheFullClockWhichRunsOnlyInPlay) {
    rig.Play(ModoJuego::MultiLocal);
    EXPECT_EQ(Score(), "5-5");
    EXPECT_EQ(rig.TextOf("RelojAbajo"), "01:30");
    EXPECT_EQ(rig.TextOf("RelojArriba"), "01:30");
    ASSERT_TRUE(rig.RunUntilRunning());
    EXPECT_EQ(rig.TextOf("RelojAbajo"), "01:30");
    rig.RunSeconds(10);
    EXPECT_EQ(rig.TextOf("RelojAbajo"), "01:20");
    rig.PressKey(engine::KeyCode::Escape);
    rig.RunSeconds(5);
    EXPECT_EQ(rig.TextOf("RelojArriba"), "01:20");
    EXPECT_NEAR(rig.game().DumpSection()["timeLeft"].get<float>(), 80, 0.05f);
}

// Where a disc's centre goes, and the score after it (bottom-top).
struct CrossCase {
    const char* what;
    vec2 at;
    const char* score;
    // Whether this step moves the disc to another side, and so must set off the bursts and the
    // sound.
    bool change;
};

// The cases run in order on one board, each starting from the score the last one left. With a
// radius of 0.6, a disc centred at y = -0.05 already reaches 0.55 past the line and still must not
// count.
TEST_F(SlingPuckMatchTest, ADiscCountsForTheOtherSideOnlyOnceItsCentreIsOverTheCentreLine) {
    Start();
    const CrossCase cases[] = {
        {"poked into the gap, its centre short of the line", {0, -0.05f}, "5-5", false},
        {"back in its half", {0, -4}, "5-5", false},
        {"its centre just over the line", {0, 0.05f}, "6-4", true},
        {"back short of the line", {0, -0.05f}, "5-5", true},
    };
    for (const CrossCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Switched off by hand, so that a burst found active after the frame was started by this
        // step and not left over from an earlier one.
        for (const auto& effect : rig.game().lPartGol) effect->SetActive(false);
        rig.PlaceDisc(kAbajo, c.at);
        rig.RunFrames(1);
        EXPECT_EQ(Score(), c.score);
        EXPECT_EQ(Burst(), c.change);
        EXPECT_EQ(SlingPuckRig::SoundsOf(rig.game().audioGol) > 0, c.change);
        // The first look must show exactly while the disc counts for the bottom side, which in
        // these cases is at 6-4.
        EXPECT_EQ(rig.disc(kAbajo).lAspectos[0]->activeSelf(), std::string(c.score) == "6-4");
        rig.RunSeconds(1);  // the sound has ended
    }
}

TEST_F(SlingPuckMatchTest, TenDiscsInTheOtherHalfWinAtOnceAndThenNothingMovesOrCounts) {
    Start();
    // The columns stand 1.8 apart and the rows 3, more than a disc's 1.2 across, so none overlap.
    // Discs 0 to 4 head back towards the line at 6 units a second, too slow to cover the 5 units
    // in the single frame that follows.
    for (int i = 0; i < 10; ++i)  // every disc in the top half, the bottom half's still moving
        rig.PlaceDisc(i, {-3.6f + 1.8f * static_cast<float>(i % 5), i < 5 ? 5.0f : 8.0f},
                      i < 5 ? vec2(0, -6) : vec2(0, 0));
    rig.RunFrames(1);
    EXPECT_TRUE(rig.game().terminado());
    EXPECT_EQ(Score(), "10-0");
    // Exact zeros, since the end has to stop the discs outright and not merely let them slow down.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(rig.disc(i).Velocidad(), vec2(0, 0)) << i;
    const vec2 rest = rig.discAt(0);
    // The window comes after a pause, so it must be absent on the winning frame and up within 1.6
    // seconds.
    EXPECT_FALSE(rig.EndWindowShowing());
    ASSERT_TRUE(rig.RunUntilEndWindow(1.6));
    EXPECT_EQ(EndWindow()["puntosP1"], 10);
    // In the crown field 1 is the bottom player, 2 the top player and 0 nobody.
    EXPECT_EQ(EndWindow()["crown"], 1);
    rig.RunSeconds(3);
    EXPECT_EQ(rig.discAt(0), rest);
    EXPECT_EQ(Score(), "10-0");
}

// The clock label rounds up: after 2.9 of 3 seconds, with 0.1 left, it still reads 00:01, and
// 00:00 appears only when the match is over.
TEST_F(SlingPuckMatchTest, WhenTheClockRunsOutTheSideWithMoreDiscsCountedWins) {
    Start(3);
    rig.PlaceDisc(kAbajo, {0, 4});  // 6-4 for the bottom player
    rig.RunSeconds(2.9);
    EXPECT_FALSE(rig.game().terminado());
    EXPECT_EQ(rig.TextOf("RelojAbajo"), "00:01");
    ASSERT_TRUE(rig.RunUntilOver(0.2));
    EXPECT_EQ(rig.TextOf("RelojAbajo"), "00:00");
    ASSERT_TRUE(rig.RunUntilEndWindow(1.6));
    EXPECT_EQ(EndWindow()["puntosP1"], 6);
    EXPECT_EQ(EndWindow()["puntosP2"], 4);
    EXPECT_EQ(EndWindow()["crown"], 1);
}

// The clock is 2 seconds, and the 2.2 allowed leave a little slack for the change to extra time.
// Ten seconds into the twenty a single disc changes side, and the match must end on that frame
// with the rest of the time unused.
TEST_F(SlingPuckMatchTest, ATieAtTheEndOfTheClockPlaysOnForTwentySecondsAndTheFirstChangeWins) {
    Start(2);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.game().enProrroga(); }, 2.2));
    EXPECT_FALSE(rig.game().terminado());
    EXPECT_EQ(rig.TextOf("AvisoAbajo"), "Extra time!");
    EXPECT_EQ(rig.TextOf("RelojAbajo"), "00:20");
    EXPECT_EQ(rig.game().lTxtTiempo[0]->color, palette::kAccent);
    EXPECT_GT(SlingPuckRig::SoundsOf(rig.game().audioProrroga), 0);
    rig.RunSeconds(10);
    EXPECT_EQ(rig.TextOf("RelojArriba"), "00:10");
    rig.PlaceDisc(7, {0, -4});  // a top disc into the bottom half: 4-6
    rig.RunFrames(1);
    EXPECT_TRUE(rig.game().terminado());
    ASSERT_TRUE(rig.RunUntilEndWindow(1.6));
    EXPECT_EQ(EndWindow()["crown"], 2);
    EXPECT_EQ(EndWindow()["draw"], false);
}

TEST_F(SlingPuckMatchTest, ATieThatTheExtraTimeDoesNotBreakIsADraw) {
    Start(1);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.game().enProrroga(); }, 1.2));
    // Stops 0.2 seconds short of the twenty, so the two checks around it pin the end of the extra
    // time from both sides.
    rig.RunSeconds(19.8);
    EXPECT_FALSE(rig.game().terminado());
    ASSERT_TRUE(rig.RunUntilOver(0.3));
    ASSERT_TRUE(rig.RunUntilEndWindow(1.6));
    EXPECT_EQ(EndWindow()["draw"], true);
    EXPECT_EQ(EndWindow()["crown"], 0);
    EXPECT_EQ(Score(), "5-5");
}

// The disc is put at y = -9.7, half a unit beyond the end wall at -9.2 and moving outwards, where
// no wall can bring it back. Its start point lies in the bottom half, so the score stays as it
// was.
TEST_F(SlingPuckMatchTest, ADiscFoundOffTheBoardGoesBackToItsStartPointAtRest) {
    Start();
    rig.PlaceDisc(4, {0.5f, -slingpuck::kHalfLength - 0.5f}, {0, -3});
    rig.RunFrames(1);
    EXPECT_LT(glm::distance(rig.discAt(4), rig.disc(4).posSalida), 1e-4f);
    EXPECT_EQ(rig.disc(4).Velocidad(), vec2(0, 0));
    EXPECT_EQ(Score(), "5-5");
}

}  // namespace
}  // namespace duo
