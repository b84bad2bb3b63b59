/*
 * Plays a small test match through a rig and checks what the shared windows and the controller
 * must keep to: countdown, pause, restart, end, crowns, analytics and lesson. Most tests call
 * Start, which picks the mode and the game and then loads the scene, wait in PlayUntilRunning,
 * press buttons by node name, and read the controller, the end window or the time scale. The crown
 * tests fill the end window themselves and activate it without playing. TutorialTest reuses the
 * fixture with the lessons still unseen.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "frame/scene_names.hpp"
#include "frame/game_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/platform_setup.hpp"
#include "match/ctrl_pausa.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"
#include "match/test_match/ctrl_test_match.hpp"
#include "services/analytics_manager.hpp"
#include "tests/match_rig.hpp"

namespace duo {
namespace {

using testing::FrameRigOptions;

constexpr const char* kTestMatch = "Scenes/TestMatch";

// The test match started as the menu would start a game.
class MatchTest : public ::testing::Test {
protected:
    // The options go straight to the rig's constructor, so a derived fixture has to choose them
    // before its own body runs.
    explicit MatchTest(FrameRigOptions options = {}) : rig(TestMatchRecord(), options) {}

    // The mode and the game are set before the load, so the scene finds them in place while it
    // builds its windows.
    void Start(ModoJuego modo) {
        GameManager::Instance->modoJuegoAct = modo;
        GameManager::Instance->juegoAct = Juego::DotsBoxes;
        rig.LoadScene(kTestMatch);
    }
    Ctrl_TestMatch& match() { return rig.game(); }
    // ASSERT_TRUE returns only from the function it stands in, so a failure here is recorded but
    // the calling test goes on.
    void PlayUntilRunning() { ASSERT_TRUE(rig.RunUntilRunning()); }
    // Reads the analytics log afresh on each call, one JSON object per line, oldest first. A file
    // that does not open gives an empty vector, so check the size before indexing; a malformed
    // line makes parse throw.
    std::vector<nlohmann::json> Events() {
        std::vector<nlohmann::json> events;
        std::ifstream in(rig.dataDir() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
        return events;
    }

    testing::MatchRig<Ctrl_TestMatch> rig;
};

TEST_F(MatchTest, CountdownStartsPlayAndLeavesHalfASecondOfRealTimeLater) {
    Start(ModoJuego::MultiLocal);
    EXPECT_FALSE(match().iniciado());
    EXPECT_TRUE(rig.Find("pfCuentaAtras"));
    PlayUntilRunning();
    // 0.4 s and then 0.55 s in total bracket the half second: the countdown must still be there at
    // the first check and gone at the second.
    rig.RunSeconds(0.4);
    EXPECT_TRUE(rig.Find("pfCuentaAtras"));
    rig.RunSeconds(0.15);
    EXPECT_FALSE(rig.Find("pfCuentaAtras"));
}

TEST_F(MatchTest, EscapePausesAndResumesWithTimeScaleZeroWhilePaused) {
    Start(ModoJuego::MultiLocal);
    PlayUntilRunning();
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(match().vPausa->pausado);
    EXPECT_FALSE(match().iniciado());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    rig.Press("BtnScoreBottom");  // refused while paused (and covered by the window)
    EXPECT_EQ(match().PuntosAbajo(), 0);
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(match().iniciado());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The same press now scores, which shows that the earlier one was refused because of the
    // pause.
    rig.Press("BtnScoreBottom");
    EXPECT_EQ(match().PuntosAbajo(), 1);
}

TEST_F(MatchTest, RestartAndMenuResetTheTimeScale) {
    Start(ModoJuego::MultiLocal);
    PlayUntilRunning();
    // Both ways out are taken from the pause window, where the time scale is 0, so leaving must
    // put it back to 1 for the next scene.
    rig.Press("BtnPause");
    rig.Press("BtnRestart");
    rig.RunFrames(2);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(match().iniciado());  // a new match, from the start
    PlayUntilRunning();
    rig.Press("BtnPause");
    rig.Press("BtnMenu");
    rig.RunFrames(2);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kMenuScene);
}

TEST_F(MatchTest, ResumingNeverStartsTheMatchDuringItsCountdownNorRevivesAnEndedOne) {
    Start(ModoJuego::MultiLocal);
    rig.PressKey(engine::KeyCode::Escape);  // during the countdown
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(match().iniciado());
    rig.Press("BtnScoreBottom");
    EXPECT_EQ(match().PuntosAbajo(), 0);
    PlayUntilRunning();
    for (int i = 0; i < 3; ++i) rig.Press("BtnScoreBottom");
    ASSERT_TRUE(match().terminado());
    // Called directly, not through the key, so that the controller's own handling of an ended
    // match is tested.
    match().Pausar(true);
    match().Pausar(false);
    EXPECT_FALSE(match().iniciado());
}

TEST_F(MatchTest, GoingToTheBackgroundPausesARunningMatch) {
    Start(ModoJuego::MultiLocal);
    PlayUntilRunning();
    rig.engine().SendApplicationPause(true);
    EXPECT_TRUE(match().vPausa->pausado);
    // A toggle would resume the match here; the second signal must leave it paused.
    rig.engine().SendApplicationPause(true);  // already paused: stays paused
    EXPECT_TRUE(match().vPausa->pausado);
}

TEST_F(MatchTest, FirstToThreeEndsOnceAndTheWindowShowsItsButtonsFourRealSecondsLater) {
    Start(ModoJuego::MultiLocal);
    PlayUntilRunning();
    for (int i = 0; i < 3; ++i) rig.Press("BtnScoreBottom");
    rig.Press("BtnScoreTop");  // after the end: nothing
    EXPECT_EQ(match().PuntosArriba(), 0);
    ASSERT_TRUE(rig.RunUntilActive("pfVentanaFin", 2));
    Ctrl_VentanaFinJuego& window = *match().ventanaFin;
    EXPECT_EQ(window.puntosP1, 3);
    EXPECT_EQ(window.puntosP2, 0);
    EXPECT_EQ(window.DumpSection()["crown"], 1);
    // With game time frozen, only a wait and an animator that run on real time can bring the
    // buttons in. 3.8 s falls short of the four seconds, and 0.3 s more makes 4.1.
    engine::Time::SetTimeScale(0);
    rig.RunSeconds(3.8);
    EXPECT_FALSE(window.buttonsShown());
    rig.RunSeconds(0.3);
    EXPECT_TRUE(window.buttonsShown());
    // The flag and the node are checked apart, as the animator still has to carry out its
    // transition.
    EXPECT_TRUE(rig.RunUntilActive("BtnReplay", 1));
    rig.Press("BtnHome");
    rig.RunFrames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kMenuScene);
}

TEST_F(MatchTest, ADrawCrownsTheTopSide) {
    Start(ModoJuego::MultiLocal);
    Ctrl_VentanaFinJuego& window = *match().ventanaFin;
    // Here desenlace keeps its default, so a 3 : 3 goes by points and the tie falls to the top
    // side, crown 2.
    window.SetResultado("titulo_hockey", nullptr, 3, 3);
    window.gameObject().SetActive(true);
    rig.RunFrames(2);
    EXPECT_EQ(window.DumpSection()["crown"], 2);
}

// A game that breaks a tie of points by a rule of its own names the winner; one whose rules leave the tie
// standing calls a draw, which crowns nobody and reports a draw against the computer.
TEST_F(MatchTest, TheGamesDesenlaceDecidesATieOfPointsOrCallsADraw) {
    // One way to end a tie. corona is 0 for nobody, 1 for the bottom side and 2 for the top;
    // figura is the node of the expected face, and resultado the value expected in the log.
    struct Caso {
        Desenlace desenlace;
        int arriba, abajo;
        int corona;
        const char* figura;
        const char* resultado;
    };
    // The service must be ready first, because each case reads its result back from the log.
    ASSERT_TRUE(rig.RunUntil([] { return AnalyticsManager::Instance->IsServiceReady(); }, 2));
    for (const Caso c : {Caso{Desenlace::PorPuntos, 3, 3, 2, "Pierde", "lose"},
                         Caso{Desenlace::GanaAbajo, 3, 3, 1, "Gana", "win"},
                         Caso{Desenlace::GanaArriba, 2, 2, 2, "Pierde", "lose"},
                         Caso{Desenlace::Empate, 4, 4, 0, "Empata", "draw"}}) {
        SCOPED_TRACE(c.figura);
        // Each case loads the scene again and so gets a fresh end window, untouched by the case
        // before.
        Start(ModoJuego::Solo);
        Ctrl_VentanaFinJuego& window = *match().ventanaFin;
        window.desenlace = c.desenlace;
        window.SetResultado("titulo_hockey", nullptr, c.arriba, c.abajo);
        window.gameObject().SetActive(true);
        rig.RunFrames(2);
        EXPECT_EQ(window.DumpSection()["crown"], c.corona);
        // Both crowns are built in every window, so each is checked for presence and for absence;
        // a draw must show neither.
        EXPECT_EQ(rig.Find("Corona1") != nullptr, c.corona == 1);
        EXPECT_EQ(rig.Find("Corona2") != nullptr, c.corona == 2);
        EXPECT_TRUE(rig.Find(c.figura));
        // The result is filed under the name of the game that Start selected, and is the last
        // event written.
        EXPECT_EQ(Events().back()["params"]["DotsBoxes"], c.resultado);
    }
}

TEST_F(MatchTest, SoloEndReportsTheResultAgainstTheComputer) {
    ASSERT_TRUE(rig.RunUntil([] { return AnalyticsManager::Instance->IsServiceReady(); }, 2));
    Start(ModoJuego::Solo);
    PlayUntilRunning();
    ASSERT_TRUE(rig.RunUntilOver(20));  // the computer scores on its own
    ASSERT_TRUE(rig.RunUntilActive("pfVentanaFin", 2));
    rig.RunFrames(2);
    const std::vector<nlohmann::json> events = Events();
    // size() is unsigned, so with fewer than two events the index below would wrap around; the
    // assertion stops the test first.
    ASSERT_GE(events.size(), 2u);
    // The event with the opponent comes just before the one with the game's result.
    const nlohmann::json& vsCpu = events[events.size() - 2];
    EXPECT_EQ(vsCpu["event"], "players_2");
    EXPECT_EQ(vsCpu["params"]["vs_cpu"], "lose");
    EXPECT_EQ(events.back()["params"]["DotsBoxes"], "lose");
}

TEST_F(MatchTest, AMatchReachedWithoutTheMenuBecomesTheCurrentGame) {
    // As --scene opens it: the manager still names whatever came before.
    GameManager::Instance->juegoAct = Juego::Hockey;
    // Loaded directly, since Start would set juegoAct itself and hide what is being tested.
    rig.LoadScene(kTestMatch);
    rig.RunFrames(1);
    EXPECT_EQ(GameManager::Instance->DumpSection()["juegoAct"], "DotsBoxes");
}

class TutorialTest : public MatchTest {
protected:
    TutorialTest() : MatchTest(Unseen()) {}
    // Static because it runs while the base class's arguments are evaluated, before there is an
    // object to call it on.
    static FrameRigOptions Unseen() {
        FrameRigOptions options;
        options.tutorialsSeen = false;
        return options;
    }
};

TEST_F(TutorialTest, ClosedOnceItIsNeverShownAgainAndFromThePauseItLeavesTheGamePaused) {
    Start(ModoJuego::MultiLocal);
    EXPECT_TRUE(rig.Find("TutorialWindow"));
    // The countdown waits for the lesson and appears only once it is closed.
    EXPECT_FALSE(rig.Find("pfCuentaAtras"));
    rig.Press("BtnTutorialOk");
    EXPECT_EQ(rig.settings().GetInt("Sin nombre"), 1);
    EXPECT_TRUE(rig.Find("pfCuentaAtras"));

    rig.LoadScene(kTestMatch);
    EXPECT_FALSE(rig.Find("TutorialWindow"));
    PlayUntilRunning();
    rig.Press("BtnPause");
    // Asked for from the pause, the lesson opens even though it has been seen; closing it must
    // neither resume the match nor touch the time scale.
    rig.Press("BtnHowToPlay");
    EXPECT_TRUE(rig.Find("TutorialWindow"));
    rig.Press("BtnTutorialOk");
    EXPECT_FALSE(rig.Find("TutorialWindow"));
    EXPECT_TRUE(match().vPausa->pausado);
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(TutorialTest, EscapeClosesAnOpenLessonAndDoesNothingElse) {
    Start(ModoJuego::MultiLocal);  // the first play's lesson
    // The same key also pauses, so one press has to be used up by the lesson and not reach the
    // match as well.
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(rig.Find("TutorialWindow"));
    EXPECT_FALSE(match().pausado()) << "no pause hides behind the lesson";
    PlayUntilRunning();  // the countdown runs

    rig.Press("BtnPause");
    rig.Press("BtnHowToPlay");
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(rig.Find("TutorialWindow"));
    EXPECT_TRUE(match().pausado()) << "the match behind the lesson stays paused";
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(MatchTest, EscapeAfterTheEndDoesNothingAndTheNextSceneRunsAtFullSpeed) {
    Start(ModoJuego::MultiLocal);
    PlayUntilRunning();
    for (int i = 0; i < 3; ++i) rig.Press("BtnScoreBottom");
    ASSERT_TRUE(rig.RunUntilEndWindow(2));
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(match().pausado());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // Five seconds leave room for the four that the window waits before showing its buttons.
    ASSERT_TRUE(rig.RunUntilActive("BtnReplay", 5));
    engine::Time::SetTimeScale(0);  // however it came to be frozen, Play again starts a running match
    rig.Press("BtnReplay");
    rig.RunFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    PlayUntilRunning();
}

}  // namespace
}  // namespace duo
