// The match: goals and the serve that follows, the obstacle that alternates, the speed cap, the end,
// and the rules that keep a resting, lingering or escaped ball from holding the match.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/particle_system.hpp"
#include "frame/palette.hpp"
#include "games/pinball/pinball_test_rig.hpp"
#include "match/ctrl_cuenta_atras.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"

namespace duo {
namespace {

using testing::PinballRig;

class PinballMatchTest : public ::testing::Test {
protected:
    void Start(ModoJuego modo = ModoJuego::MultiLocal) {
        rig.Play(modo);
        ASSERT_TRUE(rig.RunUntilRunning());
    }
    glm::vec2 ServePoint(int jugador) {
        return glm::vec2((jugador == 1 ? rig.game().goPosIniP1 : rig.game().goPosIniP2)->transform().position());
    }
    bool BallOnServePoint(int jugador) { return glm::length(rig.ballAt() - ServePoint(jugador)) < 0.05f; }
    std::string Obstacle() { return rig.game().DumpSection()["obstacle"]; }
    bool BallShown() { return rig.ball().gameObject().activeSelf(); }
    // The ball held at a point where nothing touches it, for `seconds` of play.
    void HoldBall(glm::vec2 at, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            rig.PlaceBall(at);
            rig.RunFrames(1);
        }
    }

    PinballRig rig;
};

TEST_F(PinballMatchTest, TheFirstServeComesAfterTheCountdownFromASideDrawnAtRandomWithTheBumperOut) {
    rig.Play(ModoJuego::MultiLocal);
    EXPECT_EQ(rig.TextOf("PuntosArriba"), "0");
    EXPECT_EQ(rig.TextOf("PuntosAbajo"), "0");
    EXPECT_FALSE(BallShown());
    EXPECT_TRUE(rig.game().ctrlCuentaAtras->gameObject().activeSelf());
    ASSERT_TRUE(rig.RunUntilRunning());
    EXPECT_TRUE(BallShown());
    EXPECT_TRUE(BallOnServePoint(1) || BallOnServePoint(2));
    EXPECT_EQ(Obstacle(), "bumper");
    EXPECT_FALSE(rig.game().goCanon->gameObject().activeSelf());
}

TEST(PinballFirstServeTest, EitherPlayerMayServeFirst) {
    int firstServers[2] = {0, 0};
    for (unsigned seed = 1; seed <= 6; ++seed) {
        testing::FrameRigOptions options;
        options.seed = seed;
        PinballRig other(options);
        other.Play(ModoJuego::MultiLocal);
        ASSERT_TRUE(other.RunUntilRunning());
        ++firstServers[other.ballAt().y > 0 ? 0 : 1];
    }
    EXPECT_GT(firstServers[0], 0);
    EXPECT_GT(firstServers[1], 0);
}

// For each goal: who scores, the colour of the burst, and the score after it.
struct GoalCase {
    int porteria;
    engine::Color burst;
    int arriba, abajo;
};

TEST_F(PinballMatchTest, AGoalScoresForTheOtherPlayerWhoThenWaitsWhileTheConcedingPlayerServesWithNoCountdown) {
    Start();
    const engine::AudioClipRef& gol = rig.game().audioGol;
    for (const GoalCase& c : {GoalCase{1, palette::kBottom, 0, 1}, GoalCase{2, palette::kTop, 1, 1}}) {
        SCOPED_TRACE(c.porteria);
        ASSERT_TRUE(rig.ScoreInto(c.porteria));
        EXPECT_EQ(rig.game().PuntosArriba(), c.arriba);
        EXPECT_EQ(rig.game().PuntosAbajo(), c.abajo);
        EXPECT_EQ(rig.TextOf("PuntosArriba"), std::to_string(c.arriba));
        EXPECT_EQ(rig.TextOf("PuntosAbajo"), std::to_string(c.abajo));
        const nlohmann::json dump = rig.game().DumpSection();
        EXPECT_EQ(dump["top"], c.arriba);
        EXPECT_EQ(dump["bottom"], c.abajo);
        EXPECT_FALSE(rig.game().iniciado());
        EXPECT_FALSE(BallShown());
        EXPECT_GT(PinballRig::SoundsOf(gol), 0);
        const auto bursts = rig.engine().FindComponents<engine::ParticleSystem>();
        ASSERT_FALSE(bursts.empty());
        EXPECT_EQ(bursts.back()->startColor, c.burst);

        rig.RunSeconds(1.4);
        EXPECT_FALSE(BallShown());
        rig.RunSeconds(0.15);
        EXPECT_TRUE(rig.game().iniciado());
        EXPECT_FALSE(rig.game().ctrlCuentaAtras->gameObject().activeSelf());
        EXPECT_TRUE(BallOnServePoint(c.porteria));  // goal 1 is player 1's: player 1 conceded and serves
    }
}

TEST_F(PinballMatchTest, TheObstacleIsTheBumperOnEvenTotalsAndTheCannonOnOddOnes) {
    Start();
    EXPECT_EQ(Obstacle(), "bumper");
    for (const char* expected : {"cannon", "bumper", "cannon"}) {
        ASSERT_TRUE(rig.ScoreInto(1));
        ASSERT_TRUE(rig.RunUntilRunning(2));
        EXPECT_EQ(Obstacle(), expected);
        EXPECT_NE(rig.game().goBumper->gameObject().activeSelf(), rig.game().goCanon->gameObject().activeSelf());
    }
}

TEST_F(PinballMatchTest, TheSpeedCapStartsAtTheServeCapGrowsATenthASecondAndStopsAtTwiceTheServeCap) {
    Start();
    Ctrl_PinballBola& ball = rig.ball();
    EXPECT_TRUE(rig.ballBody().bullet());  // swept against everything: no kick carries it through a wall
    EXPECT_EQ(ball.velMax, ball.velMaxIni);
    ball.velMaxTope = 1e9f;  // the growth alone first
    HoldBall({2.5f, -3}, 1);
    EXPECT_NEAR(ball.velMax, ball.velMaxIni + 0.1f, 0.01f);
    ball.velMaxTope = 2 * ball.velMaxIni;
    ball.velMax = 2 * ball.velMaxIni - 0.05f;
    HoldBall({2.5f, -3}, 1);
    EXPECT_EQ(ball.velMax, 2 * ball.velMaxIni);
    rig.PlaceBall({0, -3}, {0, -100});  // far faster than anything on the table
    rig.RunFrames(1);
    EXPECT_LE(glm::length(ball.Velocidad()), 2 * ball.velMaxIni + 0.5f);
    ASSERT_TRUE(rig.ScoreInto(2));
    ASSERT_TRUE(rig.RunUntilRunning(2));
    EXPECT_EQ(ball.velMax, ball.velMaxIni);
}

TEST_F(PinballMatchTest, TheWinningGoalEndsTheMatchOnceTheWaitIsOverEvenThoughPlayWasStopped) {
    Start(ModoJuego::Solo);
    for (int goal = 0; goal < 3; ++goal) {
        ASSERT_TRUE(rig.ScoreInto(2));
        ASSERT_TRUE(rig.RunUntilRunning(2));
    }
    for (int goal = 0; goal < 5; ++goal) {
        ASSERT_TRUE(rig.ScoreInto(1));
        if (goal < 4) {
            ASSERT_TRUE(rig.RunUntilRunning(2));
        }
    }
    EXPECT_EQ(rig.TextOf("PuntosAbajo"), "5");
    EXPECT_FALSE(rig.game().terminado());  // play stands still during the wait
    rig.RunSeconds(1.4);
    EXPECT_FALSE(rig.EndWindowShowing());
    ASSERT_TRUE(rig.RunUntilEndWindow(0.3));
    EXPECT_TRUE(rig.game().terminado());
    Ctrl_VentanaFinJuego& window = *rig.game().ventanaFin;
    EXPECT_EQ(window.puntosP1, 5);  // the bottom player, the human in Solo
    EXPECT_EQ(window.puntosP2, 3);
    EXPECT_EQ(window.DumpSection()["crown"], 1);
    rig.RunSeconds(3);
    EXPECT_FALSE(BallShown());
    EXPECT_EQ(rig.points(), 8);
    EXPECT_FALSE(rig.game().iniciado());
}

TEST_F(PinballMatchTest, APauseDuringTheWaitAfterAGoalHoldsTheServeUntilPlayResumes) {
    Start();
    ASSERT_TRUE(rig.ScoreInto(2));
    rig.PressKey(engine::KeyCode::Escape);
    rig.RunSeconds(3);
    EXPECT_FALSE(BallShown());
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(rig.RunUntilRunning(1.6));
    EXPECT_TRUE(BallOnServePoint(2));
}

// A ball that rests, lingers in a half or leaves the table is served again by the other player.
struct ReserveCase {
    const char* what;
    glm::vec2 at;
    glm::vec2 velocity;
    double before, after;  // seconds of play it may stay, and by when it must have gone
    int server;
};

TEST_F(PinballMatchTest, ARestingLingeringOrEscapedBallIsServedAgainByTheOtherPlayerWithNoPoint) {
    Start();
    const ReserveCase cases[] = {
        {"resting in the bottom half", {2.6f, -3}, {0, 0}, 2.8, 0.4, 1},
        {"lingering in the top half", {-3.2f, 2}, {0, 0}, 9.6, 0.6, 2},
        {"beyond the rail", {0, -10.2f}, {0, -1}, 0, 0.2, 1},
    };
    for (const ReserveCase& c : cases) {
        SCOPED_TRACE(c.what);
        const bool lingering = c.before > 3;
        // Held still, or kept circling slowly on the spot (never at rest) for the half's clock, until
        // the ball is taken.
        const auto hold = [&](double played) {
            const float turn = static_cast<float>(played) * 6;
            if (lingering)
                rig.PlaceBall(c.at + glm::vec2(std::cos(turn), std::sin(turn)) * 0.3f,
                              glm::vec2(-std::sin(turn), std::cos(turn)) * 2.0f);
            else
                rig.PlaceBall(c.at, c.velocity);
        };
        double played = 0;
        for (; played < c.before; played += 1.0 / 30) {
            hold(played);
            rig.RunFrames(1);
        }
        EXPECT_TRUE(rig.game().iniciado());
        EXPECT_TRUE(BallShown());
        for (; played < c.before + c.after && BallShown(); played += 1.0 / 30) {
            hold(played);
            rig.RunFrames(1);
        }
        EXPECT_FALSE(BallShown());
        EXPECT_FALSE(rig.game().iniciado());
        EXPECT_EQ(rig.points(), 0);
        ASSERT_TRUE(rig.RunUntilRunning(1.6));
        EXPECT_TRUE(BallOnServePoint(c.server));
    }
}

}  // namespace
}  // namespace duo
