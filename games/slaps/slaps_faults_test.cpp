// The ways a Slaps match could go wrong, each played through: a computer silenced by a pause, a slap that
// scores twice across a pause, an end check while play stands still, hit marks a point behind, hands that
// snap back on a pause, and an attacker who never slaps.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/ui/text.hpp"
#include "games/slaps/slaps_test_rig.hpp"
#include "match/banner.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"

namespace duo {
namespace {

using testing::SlapsRig;

class SlapsFaultsTest : public ::testing::Test {
protected:
    Ctrl_GameManotazos& game() { return rig.game(); }
    bool PromptShowing(int jugador) {
        engine::Text* prisa = (jugador == 1 ? game().txtPrisa1 : game().txtPrisa2).get();
        return prisa && prisa->gameObject().activeSelf();
    }
    std::string Prompt(int jugador) { return (jugador == 1 ? game().txtPrisa1 : game().txtPrisa2)->text; }

    SlapsRig rig;
};

TEST_F(SlapsFaultsTest, TheComputersSlapDueDuringAPauseComesAfterResumingWithinItsUsualWait) {
    for (double pausaEn : {0.5, 1.5}) {
        SCOPED_TRACE(pausaEn);
        ASSERT_TRUE(rig.Start(ModoJuego::Solo, 1));
        rig.RunSeconds(pausaEn);
        rig.Pause();
        rig.RunSeconds(8);  // longer than any of its waits
        EXPECT_FALSE(game().ataqueLanzado);
        rig.Pause();
        ASSERT_TRUE(game().iniciado());
        rig.RunSeconds(game().minTAtaqueIA - 0.1);
        EXPECT_FALSE(game().ataqueLanzado);  // a full wait after resuming, not at once
        EXPECT_TRUE(rig.RunUntil([&] { return game().ataqueLanzado; }, game().maxTAtaqueIA - game().minTAtaqueIA + 0.2));
        EXPECT_EQ(game().turnoAtacar, 1);
    }
}

TEST_F(SlapsFaultsTest, APauseInTheStopAfterAHitLetsThatSlapScoreOnceAndPointsStopAtFive) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal, 2));
    rig.Tap(2);
    rig.RunSeconds(0.3);
    ASSERT_FALSE(game().iniciado());  // the slap landed
    rig.Pause();
    rig.RunSeconds(3);  // every real-time wait of the slap ends behind the pause window
    rig.Pause();
    EXPECT_FALSE(game().iniciado());
    int frame = 0;
    ASSERT_TRUE(rig.RunUntil(
        [&] {
            if (game().iniciado()) return true;
            if (frame++ % 2 == 0)  // slapping again and again while play still stands
                rig.TouchDown(1, {540, 420});
            else
                rig.TouchUp(1);
            return false;
        },
        3));
    rig.TouchUp(1);
    EXPECT_EQ(rig.Points(2), 1);
    EXPECT_FALSE(game().ataqueLanzado);

    // The rest of the match, with a pause in every stop.
    bool pausadoEnEstaParada = false;
    ASSERT_TRUE(rig.RunUntil(
        [&] {
            if (game().iniciado()) {
                pausadoEnEstaParada = false;
                if (game().puedoAtacar) rig.Tap(2);
            } else if (!pausadoEnEstaParada && !game().terminado()) {
                pausadoEnEstaParada = true;
                rig.Pause();
                rig.RunSeconds(2.5);
                rig.Pause();
            }
            return game().terminado();
        },
        60));
    ASSERT_TRUE(rig.RunUntilEndWindow(0.2));
    rig.RunSeconds(5);
    EXPECT_EQ(rig.Points(2), 5);
    EXPECT_EQ(game().ventanaFin->puntosP1, 5);
}

TEST_F(SlapsFaultsTest, TheEndCheckEndsTheMatchWhilePlayStandsAndTheLastPointShowsOnTheHand) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal, 1));
    game().SetPuntos(Side::Top, 4);
    rig.Tap(1);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Points(1) == 5; }, 1.5));
    EXPECT_FLOAT_EQ(rig.MarkAlpha(2), 1);
    EXPECT_FLOAT_EQ(rig.MarkAlpha(1), 0);
    EXPECT_EQ(game().fase(), MatchPhase::BetweenPoints);
    EXPECT_FALSE(rig.EndWindowShowing());
    EXPECT_TRUE(rig.RunUntilEndWindow(1.2));
    EXPECT_TRUE(game().terminado());
    EXPECT_EQ(game().ventanaFin->puntosP2, 5);
}

TEST_F(SlapsFaultsTest, APauseFreezesAHandMidSlapAndResumingCarriesItOn) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal, 2));
    rig.TouchDown(1, {540, 420});
    rig.RunFrames(3);
    rig.Pause();
    const glm::vec3 enVuelo = rig.HandOffset(2);
    ASSERT_GT(enVuelo.y, 0.5f);
    ASSERT_LT(enVuelo.y, 4);
    rig.RunSeconds(2);
    EXPECT_TRUE(rig.hand(2).activeSelf());
    EXPECT_EQ(rig.HandState(2), "Atacar");
    EXPECT_EQ(rig.HandOffset(2), enVuelo);
    rig.Pause();
    EXPECT_GT(rig.HandOffset(2).y, enVuelo.y);
    ASSERT_TRUE(rig.RunUntil([&] { return !game().iniciado(); }, 0.3));
    EXPECT_EQ(rig.HandState(1), "Aplastar");
}

TEST_F(SlapsFaultsTest, AnAttackerWhoNeverSlapsLosesTheTurnAfterAPromptThatCountsDown) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal, 2));
    rig.RunSeconds(4.9);
    EXPECT_FALSE(PromptShowing(2));
    rig.RunSeconds(0.2);
    ASSERT_TRUE(PromptShowing(2));
    EXPECT_EQ(Prompt(2), "Slap! Turn passes in 3");
    EXPECT_FALSE(PromptShowing(1));
    rig.RunSeconds(2);
    EXPECT_EQ(Prompt(2), "Slap! Turn passes in 1");
    EXPECT_EQ(game().turnoAtacar, 2);
    ASSERT_TRUE(rig.RunUntil([&] { return game().turnoAtacar == 1; }, 1));
    EXPECT_FALSE(PromptShowing(2));
    EXPECT_EQ(rig.Playing(game().audioTurnoPasa), 1);
    EXPECT_EQ(game().aviso->txtAbajo->text, "Too slow! The turn passes");
    EXPECT_EQ(rig.Points(1) + rig.Points(2), 0);
    rig.RunFrames(2);
    EXPECT_EQ(game().turno1->currentStateName(), "Ataque");
    EXPECT_EQ(game().turno2->currentStateName(), "Defensa");
    EXPECT_TRUE(rig.RunUntilRunning(2.6));
}

TEST_F(SlapsFaultsTest, APauseGivesTheAttackerAFreshCountAndTheComputerTakesAPassedTurn) {
    ASSERT_TRUE(rig.Start(ModoJuego::Solo, 2));
    rig.RunSeconds(6);
    ASSERT_TRUE(PromptShowing(2));
    rig.Pause();
    rig.RunSeconds(3);
    rig.Pause();
    rig.RunSeconds(4);
    EXPECT_EQ(game().turnoAtacar, 2);  // 10 s of play, but only 4 since the pause
    EXPECT_FALSE(PromptShowing(2));
    ASSERT_TRUE(rig.RunUntil([&] { return game().turnoAtacar == 1; }, 4.1));
    ASSERT_TRUE(rig.RunUntilRunning(2.6));
    EXPECT_TRUE(rig.RunUntil([&] { return game().ataqueLanzado; }, game().maxTAtaqueIA + 0.1));
}

}  // namespace
}  // namespace duo
