// The game kit: the match phase through pauses, the score with its labels, the computer's turns, and
// the halves of the screen with the fingers that claim them.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"
#include "frame/game_manager.hpp"
#include "frame/palette.hpp"
#include "match/cpu_turns.hpp"
#include "match/ctrl_pausa.hpp"
#include "match/match_scene.hpp"
#include "match/sides.hpp"
#include "match/table_parts.hpp"
#include "match/top_side.hpp"
#include "tests/match_rig.hpp"

namespace duo {
namespace {

// A match with nothing in it but what a test asks of it: points, stops between points and the computer's
// turns, counted.
class Ctrl_KitMatch : public MatchController {
public:
    // The computer's turns, as the next match to start takes them.
    static inline float tTurno = 1;
    // Static, so that a test can set it before the scene creates the controller. The value
    // outlives the test, so one that changes it has to put the default back.
    static inline CpuClock reloj = CpuClock::Scaled;
    int turnosCpu = 0;

    Juego juego() const override { return Juego::SoS; }
    void Empatar() { Terminar(Desenlace::Empate); }
    // The point is added first because Terminar hands the current score to the end window. After
    // the end a late point still counts, but the calls that follow change nothing: at 3 to 0, a
    // top point makes 3 to 1, takes the else branch, and MostrarCuentaAtras refuses once the match
    // is over.
    void Punto(Side side) {
        SumarPunto(side);
        DetenerJuego();
        if (puntos(side) >= 3)
            Terminar();
        else
            StartCoroutine(EsperarYSeguir());
    }

protected:
    // Preparar runs before the first countdown, so this loop lives through countdowns, stops and
    // pauses; the tests below check that turns are taken only when they should be.
    void Preparar() override {
        if (solo()) StartCoroutine(TurnosCpu(*this, tTurno, tTurno, [this] { ++turnosCpu; }, reloj));
    }

private:
    // Waiting in real time lets the second run out behind the pause window too, so the phase can
    // move on while the match is paused.
    engine::Co EsperarYSeguir() {
        co_await engine::WaitForSecondsRealtime(1);
        MostrarCuentaAtras();
    }
};

// The labels made here are the ones the tests look up as PuntosAbajo and PuntosArriba.
void BuildKitMatch(engine::Scene& scene) {
    auto [game, camera, hud] = StartMatchScene<Ctrl_KitMatch>(scene, {palette::kBackground}, "Ctrl_KitMatch");
    MakeScorePair(hud, game, {.bottom = {540, 300}, .top = {540, 1620}});
    MakeChild(scene.CreateObject("Mesa").transform(), "Centro", glm::vec2(0, 0));
}

const GameRecord kKitMatch{.juego = Juego::SoS,
                           .escena = "Scenes/KitMatch",
                           .construir = BuildKitMatch,
                           .titulo = "Sin nombre",
                           .leccion = "",
                           .pintarIcono = nullptr,
                           .textos = {}};

class KitTest : public ::testing::Test {
protected:
    // Returns with the first countdown over and the match in play. A failed ASSERT_TRUE leaves
    // only this helper: the failure is recorded, but the test that called it goes on.
    void Start(ModoJuego modo) {
        rig.Play(modo);
        ASSERT_TRUE(rig.RunUntilRunning());
    }
    Ctrl_KitMatch& game() { return rig.game(); }
    std::string Label(const std::string& name) { return rig.Find(name)->GetComponent<engine::Text>()->text; }

    testing::MatchRig<Ctrl_KitMatch> rig{kKitMatch};
};

TEST_F(KitTest, APauseBetweenPointsResumesToTheWaitAndPlayComesOnlyAfterTheNextCountdown) {
    Start(ModoJuego::MultiLocal);
    game().Punto(Side::Bottom);
    EXPECT_EQ(game().fase(), MatchPhase::BetweenPoints);
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(game().fase(), MatchPhase::Paused);
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(game().fase(), MatchPhase::BetweenPoints);
    // At most 1 s of the wait between points is left, so 1.5 s is enough to reach the countdown.
    ASSERT_TRUE(rig.RunUntil([&] { return game().fase() == MatchPhase::Countdown; }, 1.5));
    EXPECT_FALSE(game().iniciado());
    EXPECT_TRUE(rig.RunUntilRunning());
}

TEST_F(KitTest, WhatHappensBehindThePauseWindowIsWhereResumingLeads) {
    Start(ModoJuego::MultiLocal);
    game().Punto(Side::Top);
    rig.PressKey(engine::KeyCode::Escape);
    rig.RunSeconds(1.5);  // the real-time wait ends behind the window and shows the countdown
    // The stored phase is already Countdown, but fase() answers Paused as long as the window is
    // open; the next Escape uncovers it.
    EXPECT_EQ(game().fase(), MatchPhase::Paused);
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(game().fase(), MatchPhase::Countdown);
}

TEST_F(KitTest, PointsShowOnTheirLabelsAndTheEndComesOnceFromAStopWithNoPauseAfterIt) {
    Start(ModoJuego::MultiLocal);
    EXPECT_EQ(Label("PuntosAbajo"), "0");
    for (int i = 0; i < 3; ++i) {
        game().Punto(Side::Bottom);
        // The third point ends the match, so play would never come back after it.
        if (i < 2) {
            ASSERT_TRUE(rig.RunUntilRunning());
        }
    }
    EXPECT_EQ(Label("PuntosAbajo"), "3");
    EXPECT_EQ(Label("PuntosArriba"), "0");
    EXPECT_TRUE(game().terminado());
    game().Punto(Side::Top);  // a late point changes the score but cannot end the match again
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(game().pausado());
    // The end window comes tEsperaFin, 1.5 s, after the end, which fits in the 2 s allowed.
    EXPECT_TRUE(rig.RunUntilEndWindow(2));
    EXPECT_EQ(game().ventanaFin->puntosP1, 3);
}

TEST_F(KitTest, ADeclaredDrawCrownsNobodyAndCountsForNeitherSideInAChampionship) {
    // Set before the match starts, since the end window reads them when it records the round.
    // Index 2 is why entry 2 is checked below.
    GameManager::Instance->modoCampeonato = true;
    GameManager::Instance->indexCampeonato = 2;
    Start(ModoJuego::MultiLocal);
    // At 1 to 1 the points alone would crown the top side, so this shows that the declared draw
    // overrides them.
    game().SumarPunto(Side::Top);
    game().SumarPunto(Side::Bottom);
    game().Empatar();
    ASSERT_TRUE(rig.RunUntilEndWindow(2));
    // Gives the window's Start time to run, as that is what records the round and sets the crowns.
    rig.RunFrames(2);
    const nlohmann::json window = game().ventanaFin->DumpSection();
    EXPECT_EQ(window["draw"], true);
    EXPECT_EQ(window["crown"], 0);
    EXPECT_FALSE(rig.Find("Corona1"));
    EXPECT_FALSE(rig.Find("Corona2"));
    EXPECT_EQ(GameManager::Instance->aCampeonRondasCampeonato[2], GameManager::kRondaEmpatada);
    EXPECT_EQ(GameManager::Instance->puntosChampP1 + GameManager::Instance->puntosChampP2, 0);
}

TEST_F(KitTest, TheComputersTurnsWaitThroughAPauseAndEndWithTheMatch) {
    Start(ModoJuego::Solo);
    // Turns are 1 s apart, so 2.5 s of play hold two, and the third is half way when the pause
    // comes.
    rig.RunSeconds(2.5);
    EXPECT_EQ(game().turnosCpu, 2);
    rig.PressKey(engine::KeyCode::Escape);
    // On scaled time these 8 s don't count; on a running clock they would bring about eight turns.
    rig.RunSeconds(8);
    EXPECT_EQ(game().turnosCpu, 2);
    rig.PressKey(engine::KeyCode::Escape);
    // Holds exactly one more turn, whether the interrupted one goes on (0.5 s left) or starts
    // afresh (1 s).
    rig.RunSeconds(1.1);
    EXPECT_EQ(game().turnosCpu, 3);
    for (int i = 0; i < 3; ++i) {
        game().Punto(Side::Bottom);
        if (i < 2) {
            ASSERT_TRUE(rig.RunUntilRunning());
        }
    }
    // Turns may have come in the play between the points, so the count is taken again here. A loop
    // still running would add about five in the next 5 s.
    const int alFinal = game().turnosCpu;
    rig.RunSeconds(5);
    EXPECT_EQ(game().turnosCpu, alFinal);
}

TEST_F(KitTest, ARealTimeTurnThatEndsDuringAPauseDecidesOnlyAFullTurnAfterResuming) {
    // Set before Play because Preparar reads both when the controller starts. The defaults return
    // before the first assertion, so a failure can't leave these values to later tests.
    Ctrl_KitMatch::reloj = CpuClock::Realtime;
    Ctrl_KitMatch::tTurno = 0.5f;
    rig.Play(ModoJuego::Solo);
    Ctrl_KitMatch::reloj = CpuClock::Scaled;
    Ctrl_KitMatch::tTurno = 1;
    ASSERT_TRUE(rig.RunUntilRunning());
    const int antes = game().turnosCpu;
    rig.PressKey(engine::KeyCode::Escape);
    // Six times the 0.5 s turn: the one under way runs out behind the window, yet must not act.
    rig.RunSeconds(3);
    EXPECT_EQ(game().turnosCpu, antes);
    rig.PressKey(engine::KeyCode::Escape);
    // Less than a full 0.5 s turn since resuming, so nothing yet. The 0.4 s after it make 0.7 s:
    // past the first turn, short of a second at 1 s.
    rig.RunSeconds(0.3);
    EXPECT_EQ(game().turnosCpu, antes);
    rig.RunSeconds(0.4);
    EXPECT_EQ(game().turnosCpu, antes + 1);
}

TEST_F(KitTest, InSoloTheTopSidesScoreReadsUprightForTheHuman) {
    for (ModoJuego modo : {ModoJuego::Solo, ModoJuego::MultiLocal}) {
        rig.Play(modo);
        const float angle = rig.Find("PuntosArriba")->transform().localEulerAngles().z;
        // With two players the top label is turned half round to face the one at the top edge.
        EXPECT_FLOAT_EQ(angle, modo == ModoJuego::Solo ? 0.0f : 180.0f);
    }
}

// Sides and fingers, against the middle of the screen (no marker) with a band of 50 pixels.
TEST(HalfScreenTest, EachPointBelongsToAHalfExceptInsideTheBand) {
    // The middle is at y 960, so the band runs from 910 to 1010 with both ends included; 909 and
    // 1011 are the nearest whole positions that belong to a side.
    const HalfScreen halves({}, 50);
    struct Case {
        float y;
        std::optional<Side> side;
    };
    for (const Case& c : {Case{100, Side::Bottom}, Case{909, Side::Bottom}, Case{910, std::nullopt},
                          Case{960, std::nullopt}, Case{1010, std::nullopt}, Case{1011, Side::Top}}) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(halves.SideOf({540, c.y}), c.side);
    }
    EXPECT_EQ(HalfScreen({}, 0).SideOf({540, 960}), std::nullopt);  // the line itself is neither's
}

engine::Touch At(int finger, engine::TouchPhase phase, float y) { return {finger, phase, {540, y}, {0, 0}}; }

TEST(FingerClaimTest, AFingerSteersWhereverItGoesUntilLiftedAndASecondOneTakesOver) {
    using engine::TouchPhase;
    const HalfScreen halves({}, 50);
    FingerClaim bottom(Side::Bottom);
    // Each frame's touches, and the finger that steers the bottom side after it (0: none).
    const struct Frame {
        std::vector<engine::Touch> touches;
        int steers;
    } frames[] = {
        {{At(3, TouchPhase::Began, 1500)}, 0},                                   // the other half
        {{At(4, TouchPhase::Began, 950)}, 0},                                    // the band
        {{At(1, TouchPhase::Began, 300)}, 1},                                    // claimed
        {{At(1, TouchPhase::Moved, 1700), At(2, TouchPhase::Began, 200)}, 1},    // steers wherever it goes
        {{At(1, TouchPhase::Ended, 1700), At(2, TouchPhase::Stationary, 200)}, 2},  // the second takes over
        {{At(2, TouchPhase::Canceled, 200)}, 0},
        {{At(1, TouchPhase::Began, 1600)}, 0},  // finger 1's id comes back in the other half: not ours
    };
    // One claim goes through all the frames in order, so each row depends on those before it:
    // finger 1 steers at 1700 only because it began at 300 one row earlier.
    for (const Frame& frame : frames) {
        const engine::Touch* steer = bottom.Update(frame.touches, halves);
        // A null pointer means no finger steers and is compared as 0, which is why the fingers
        // here are numbered from 1.
        EXPECT_EQ(steer ? steer->fingerId : 0, frame.steers);
    }
}

}  // namespace
}  // namespace duo
