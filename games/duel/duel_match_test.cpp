// The match: the words of a round and their timing, hits, fouls and double fouls, the first shot only,
// the end, the unanswered signal, and what Solo changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "games/duel/duel_test_rig.hpp"
#include "match/ctrl_cuenta_atras.hpp"

namespace duo {
namespace {

using testing::DuelRig;

// The rig runs at 30 frames a second, so a tolerance of one frame is about 0.033 s.
constexpr double kFrame = 1.0 / 30;

// Seconds until `done` holds (checked before each frame), or -1 after `seconds`.
double SecondsUntil(DuelRig& rig, const std::function<bool()>& done, double seconds) {
    // The last frame is included: for 4 s the condition is checked at frames 0 to 120. The -1 of a
    // timeout fails the range checks of the callers, so they need no separate test for it.
    for (int frame = 0; frame <= static_cast<int>(seconds * 30); ++frame) {
        if (done()) return frame * kFrame;
        rig.RunFrames(1);
    }
    return -1;
}

// A one-decoy round, up to the foul of `infractor`.
void Foul(DuelRig& rig, Side infractor) {
    // A fatal assertion leaves only this helper, not the test that called it, so after a failure
    // here the later checks of that test still run and may fail too.
    ASSERT_TRUE(rig.NextRound({"Smoke"}));
    ASSERT_TRUE(rig.RunUntilDecoy(4));
    rig.Shoot(infractor);
    ASSERT_FALSE(rig.game().iniciado());
}

// A round with the signal alone, up to the hit of `tirador`.
void Hit(DuelRig& rig, Side tirador) {
    ASSERT_TRUE(rig.NextRound({}));
    ASSERT_TRUE(rig.RunUntilSignal(4));
    rig.Shoot(tirador);
    ASSERT_FALSE(rig.game().iniciado());
}

// Each test gets a fresh rig. The tests that loop over sides or modes do not use this fixture,
// because they need a new rig for each pass.
class DuelMatchTest : public ::testing::Test {
protected:
    double SecondsUntil(const std::function<bool()>& done, double seconds) {
        // The qualification is needed: the plain name would find this member and not the free
        // function.
        return duo::SecondsUntil(rig, done, seconds);
    }
    nlohmann::json Dump() { return rig.game().DumpSection(); }

    DuelRig rig;
};

// Follows one whole round in order: a gap of 1 to 3 s, a decoy for 2.5 s, the same again, another
// gap and then the signal. Each wait ends on the frame of the change, so the next measurement
// starts there and the tolerance of a frame does not add up.
TEST_F(DuelMatchTest, DecoysShowForTheirTimeWithGapsBetweenThenTheSignalStays) {
    rig.Play(ModoJuego::MultiLocal);
    ASSERT_TRUE(rig.NextRound({"Smoke", "Sheep"}));
    for (const char* decoy : {"Smoke", "Sheep"}) {
        SCOPED_TRACE(decoy);
        const double gap = SecondsUntil([&] { return rig.WordShowing(); }, 4);
        EXPECT_GE(gap, 1 - kFrame);
        EXPECT_LE(gap, 3 + kFrame);
        EXPECT_EQ(rig.WordShown(), decoy);
        EXPECT_EQ(rig.game().txtP1->text, decoy);  // the same word in both halves
        EXPECT_TRUE(rig.game().animTxt1->activeSelf());
        EXPECT_FALSE(rig.game().disparoValido);
        EXPECT_NEAR(SecondsUntil([&] { return !rig.WordShowing(); }, 4), 2.5, kFrame);
    }
    const double gap = SecondsUntil([&] { return rig.WordShowing(); }, 4);
    EXPECT_GE(gap, 1 - kFrame);
    EXPECT_LE(gap, 3 + kFrame);
    EXPECT_EQ(rig.WordShown(), "Shoot");
    EXPECT_TRUE(rig.game().disparoValido);
    // Stays under the 10 s after which an unanswered signal is voided, so the round must still be
    // running.
    rig.RunSeconds(9);
    EXPECT_EQ(rig.WordShown(), "Shoot");
    EXPECT_TRUE(rig.game().iniciado());
}

TEST_F(DuelMatchTest, RoundsDrawUpToThreeDecoysFromTheListAndEndOnTheSignal) {
    rig.Play(ModoJuego::MultiLocal);
    const std::vector<std::string>& falsas = rig.game().palabrasFalsas();
    std::set<std::size_t> counts;
    for (int round = 0; round < 24; ++round) {
        ASSERT_TRUE(rig.RunUntilRunning(8));
        // A copy, because the round's own list is replaced below to cut the round short.
        const std::vector<std::string> words = rig.game().lPalabras;
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(words.back(), "Shoot");
        // Leaves out the last word, which is the signal and not a decoy.
        for (std::size_t i = 0; i + 1 < words.size(); ++i)
            EXPECT_NE(std::find(falsas.begin(), falsas.end(), words[i]), falsas.end()) << words[i];
        counts.insert(words.size() - 1);
        // Void the round quickly: the signal alone, then nobody shoots.
        rig.game().lPalabras = {"Shoot"};
        ASSERT_TRUE(rig.RunUntilSignal(4));
        // 11 s leaves room for the 10 s wait of an unanswered signal.
        ASSERT_TRUE(rig.RunUntil([&] { return !rig.game().iniciado(); }, 11));
    }
    // Comparing the whole set checks two things: no round had more than three decoys, and each
    // count from 0 to 3 came up at least once in the 24 rounds.
    EXPECT_EQ(counts, (std::set<std::size_t>{0, 1, 2, 3}));
}

TEST_F(DuelMatchTest, AHitScoresDizziesTheOtherClearsBothPlayersFoulsAndTheCountdownFollowsTheHitShow) {
    rig.Play(ModoJuego::MultiLocal);
    // The top player fouls first so that the hit has something to clear. Waiting for the countdown
    // makes sure the bulb is already lit.
    Foul(rig, Side::Top);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.CountdownShowing(); }, 5));
    ASSERT_EQ(rig.BulbsLit(Side::Top), 1);

    Hit(rig, Side::Bottom);
    EXPECT_EQ(rig.game().PuntosAbajo(), 1);
    EXPECT_EQ(rig.game().PuntosArriba(), 0);
    EXPECT_EQ(rig.TextOf("AciertosAbajo"), "1");
    EXPECT_EQ(rig.tirador(Side::Top).fallos, 0);
    EXPECT_EQ(rig.BulbsLit(Side::Top), 0);
    EXPECT_EQ(rig.Playing(rig.game().audio_mareo), 1);
    EXPECT_EQ(rig.Playing(rig.game().audio_tiro), 1);
    // The hit's show comes in steps: by 0.3 s the loser has fallen but is not dizzy yet, by 0.6 s
    // the dizziness is on.
    rig.RunSeconds(0.3);
    EXPECT_TRUE(rig.tirador(Side::Top).anim->IsInState("Caido"));
    EXPECT_FALSE(rig.Dizzy(Side::Top));
    rig.RunSeconds(0.3);
    EXPECT_TRUE(rig.Dizzy(Side::Top));
    EXPECT_FALSE(rig.Dizzy(Side::Bottom));

    // The countdown is due 4.5 s after the hit, and 0.6 s have already been run, so 3.9 s remain.
    EXPECT_NEAR(SecondsUntil([&] { return rig.CountdownShowing(); }, 5), 4.5 - 0.6, 2 * kFrame);
    EXPECT_FALSE(rig.Dizzy(Side::Top));
    EXPECT_EQ(rig.Playing(rig.game().audio_mareo), 0);
    EXPECT_FALSE(rig.WordShowing());
    // The animator gets one more frame to return to its resting state.
    rig.RunFrames(1);
    EXPECT_TRUE(rig.tirador(Side::Top).anim->IsInState("Listo"));
}

TEST(DuelFoulTest, AFoulShowsTheSignOnTheFoulersHalfLightsABulbAndTheSecondGivesTheOtherAHit) {
    for (const Side infractor : {Side::Bottom, Side::Top}) {
        SCOPED_TRACE(infractor == Side::Top ? "top" : "bottom");
        DuelRig rig;
        const auto signo = [&](const char* cual) { return rig.game().DumpSection()[cual].get<bool>(); };
        rig.Play(ModoJuego::MultiLocal);
        const Side otro = Opposite(infractor);
        const char* suSigno = infractor == Side::Top ? "foulSignTop" : "foulSignBottom";
        const char* otroSigno = infractor == Side::Top ? "foulSignBottom" : "foulSignTop";
        Foul(rig, infractor);
        rig.RunSeconds(0.4);
        EXPECT_FALSE(signo(suSigno));
        rig.RunSeconds(0.2);
        EXPECT_TRUE(signo(suSigno));
        EXPECT_FALSE(signo(otroSigno));
        rig.RunSeconds(0.8);
        EXPECT_EQ(rig.BulbsLit(infractor), 0);
        rig.RunSeconds(0.2);
        EXPECT_EQ(rig.BulbsLit(infractor), 1);
        EXPECT_EQ(rig.BulbsLit(otro), 0);
        EXPECT_EQ(rig.CrossesShown(infractor), 1);  // a lit bulb reads as a foul by its shape too
        EXPECT_EQ(rig.CrossesShown(otro), 0);
        rig.RunSeconds(2);
        EXPECT_FALSE(signo(suSigno));
        EXPECT_FALSE(rig.CountdownShowing());
        EXPECT_NEAR(SecondsUntil(
                        rig, [&] { return rig.CountdownShowing(); }, 2),
                    0.4, 2 * kFrame);
        EXPECT_EQ(rig.game().puntos(otro), 0);

        // The other player's foul in between does not clear the first one's.
        Foul(rig, otro);
        // The next round may only be set up once this foul's show is over and its count is in
        // place.
        ASSERT_TRUE(rig.RunUntil([&] { return rig.CountdownShowing(); }, 5));
        EXPECT_EQ(rig.tirador(infractor).fallos, 1);
        EXPECT_EQ(rig.tirador(otro).fallos, 1);

        Foul(rig, infractor);
        // Just before the award both bulbs are lit and there is no point yet. 0.2 s later the
        // point is given and the fouls of both players are cleared, including the single one of
        // the player who gained the hit.
        rig.RunSeconds(3.4);
        EXPECT_EQ(rig.BulbsLit(infractor), 2);
        EXPECT_EQ(rig.game().puntos(otro), 0);
        rig.RunSeconds(0.2);
        EXPECT_EQ(rig.game().puntos(otro), 1);
        EXPECT_EQ(rig.game().puntos(infractor), 0);
        for (const Side side : {Side::Bottom, Side::Top}) {
            EXPECT_EQ(rig.BulbsLit(side), 0);
            EXPECT_EQ(rig.CrossesShown(side), 0);
            EXPECT_EQ(rig.tirador(side).fallos, 0);
        }
    }
}

TEST_F(DuelMatchTest, OnlyTheFirstShotOfARoundIsJudged) {
    rig.Play(ModoJuego::MultiLocal);
    ASSERT_TRUE(rig.NextRound({}));
    ASSERT_TRUE(rig.RunUntilSignal(4));
    // Both fingers go down before the same frame runs, the closest tie there can be. Only the sum
    // of the points is checked, so the test does not depend on who wins it.
    rig.TouchDown(1, DuelRig::EnMitad(Side::Bottom));
    rig.TouchDown(2, DuelRig::EnMitad(Side::Top));
    rig.RunFrames(1);
    rig.TouchUp(1);
    rig.TouchUp(2);
    rig.RunSeconds(0.2);
    EXPECT_EQ(rig.game().PuntosAbajo() + rig.game().PuntosArriba(), 1);
    // Shots after the decision must count neither as hits nor as fouls.
    rig.Shoot(Side::Bottom);
    rig.Shoot(Side::Top);
    rig.RunSeconds(2);
    EXPECT_EQ(rig.game().PuntosAbajo() + rig.game().PuntosArriba(), 1);
    EXPECT_FALSE(Dump()["foulSignTop"]);
    EXPECT_FALSE(Dump()["foulSignBottom"]);
    EXPECT_EQ(rig.tirador(Side::Top).fallos + rig.tirador(Side::Bottom).fallos, 0);
}

TEST_F(DuelMatchTest, TheThirdHitEndsTheMatchAndTheEndWindowOpensTwoAndAHalfSecondsLater) {
    rig.Play(ModoJuego::MultiLocal);
    Hit(rig, Side::Top);
    Hit(rig, Side::Top);
    Hit(rig, Side::Top);
    EXPECT_TRUE(rig.game().terminado());
    bool countdown = false;
    // Looks at every frame, so even a countdown that showed briefly would be caught. The loop ends
    // at 2.4 s, just short of the 2.5 s wait; the 0.2 s after it take the match past it.
    for (int frame = 0; frame < 72; ++frame) {  // 2.4 s
        rig.RunFrames(1);
        countdown = countdown || rig.CountdownShowing();
    }
    EXPECT_FALSE(countdown);
    EXPECT_FALSE(rig.EndWindowShowing());
    EXPECT_EQ(rig.Playing(rig.game().audio_mareo), 1);
    rig.RunSeconds(0.2);
    EXPECT_TRUE(rig.EndWindowShowing());
    EXPECT_EQ(rig.Playing(rig.game().audio_mareo), 0);
    // The window numbers the sides the other way round from the gunslingers, where player 1 is the
    // top.
    EXPECT_EQ(rig.game().ventanaFin->puntosP2, 3);  // the top side's
    EXPECT_EQ(rig.game().ventanaFin->puntosP1, 0);
}

TEST_F(DuelMatchTest, ASignalNobodyAnswersForTenSecondsIsVoidedAndTheRoundComesAgain) {
    rig.Play(ModoJuego::MultiLocal);
    ASSERT_TRUE(rig.NextRound({}));
    ASSERT_TRUE(rig.RunUntilSignal(4));
    // 9.9 s and then 10.1 s bracket the limit of 10 s.
    rig.RunSeconds(9.9);
    EXPECT_TRUE(rig.game().iniciado());
    rig.RunSeconds(0.2);
    EXPECT_FALSE(rig.game().iniciado());
    EXPECT_FALSE(rig.game().disparoValido);
    // A shot that comes after the void must not score; the sum below stays 0.
    rig.Shoot(Side::Bottom);
    EXPECT_TRUE(rig.RunUntil([&] { return rig.CountdownShowing(); }, 1));
    EXPECT_FALSE(rig.WordShowing());
    EXPECT_EQ(rig.game().PuntosAbajo() + rig.game().PuntosArriba(), 0);
    EXPECT_TRUE(rig.RunUntilRunning(4));
}

// The z turn of an object in the world, in degrees from 0 to 360.
float Turn(engine::GameObject& object) { return std::fmod(object.transform().eulerAngles().z + 360.0f, 360.0f); }

// The same tap on the top half tells the modes apart: against a human it ends the round, while in
// Solo it is ignored and the round goes on because the computer has not answered yet.
TEST(DuelSoloTest, InSoloTheTopHalfIsTheComputersTakesNoTouchAndReadsUprightForTheHuman) {
    for (const ModoJuego modo : {ModoJuego::MultiLocal, ModoJuego::Solo}) {
        SCOPED_TRACE(modo == ModoJuego::Solo ? "solo" : "multi");
        DuelRig rig;
        rig.Play(modo);
        const bool solo = modo == ModoJuego::Solo;
        ASSERT_TRUE(rig.NextRound({}));
        EXPECT_EQ(rig.tirador(Side::Top).controladoCPU, solo);
        EXPECT_EQ(rig.Find("MarcadorCPU") != nullptr, solo);
        EXPECT_NEAR(Turn(*rig.game().animTxt1), solo ? 0 : 180, 0.1);
        EXPECT_NEAR(Turn(*rig.game().goFalta1), solo ? 0 : 180, 0.1);
        EXPECT_NEAR(Turn(rig.tirador(Side::Top).gameObject()), 180, 0.1);  // the figure faces down in both
        ASSERT_TRUE(rig.RunUntilSignal(4));
        rig.Shoot(Side::Top);
        // The computer answers 0.35 s after the signal at the soonest; a human's tap fires in 0.1 s.
        EXPECT_EQ(rig.game().iniciado(), solo);
    }
}

}  // namespace
}  // namespace duo
