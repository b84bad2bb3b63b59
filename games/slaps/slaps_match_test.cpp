// The Slaps match as the players see it: slaps that land and score, the dodging windows and what the
// hands show at the judging moment, flinches and the shackle, who may tap where, and a whole match.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "games/slaps/slaps_look.hpp"
#include "games/slaps/slaps_test_rig.hpp"
#include "match/banner.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"
#include "match/sides.hpp"

namespace duo {
namespace {

using testing::SlapsRig;

class SlapsMatchTest : public ::testing::Test {
protected:
    Ctrl_GameManotazos& game() { return rig.game(); }
    // A finger of player `jugador` down in their half, seen in the next frame, lifted after it.
    void Press(int jugador, int finger = 1) {
        rig.TouchDown(finger, jugador == 1 ? glm::vec2(540, 1500) : glm::vec2(540, 420));
    }
    void Lift(int finger = 1) { rig.TouchUp(finger); }
    // Runs frames until the slap of `atacante` has a result; answers whether it was dodged (the turn passed).
    bool RunUntilResult(int atacante) {
        EXPECT_TRUE(rig.RunUntil([&] { return !game().iniciado(); }, 1));
        return game().turnoAtacar != atacante;
    }

    SlapsRig rig;
};

TEST_F(SlapsMatchTest, ASlapThatLandsScoresAfterAPauseAndTheAttackerKeepsTheTurn) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal, 2));
    EXPECT_EQ(rig.TextOf("PuntosAbajo"), "0");
    rig.Tap(2);
    EXPECT_TRUE(game().ataqueLanzado);
    EXPECT_EQ(rig.HandState(2), "Atacar");
    EXPECT_FALSE(RunUntilResult(2));
    EXPECT_EQ(rig.Playing(game().audioManotazo), 1);
    EXPECT_EQ(rig.HandState(1), "Aplastar");
    EXPECT_EQ(game().aviso->txtAbajo->text, "Slap!");
    EXPECT_EQ(rig.Points(2), 0);  // counted a moment later
    EXPECT_FALSE(game().indicadorEnJuego->activeSelf());

    rig.RunSeconds(0.7);
    EXPECT_EQ(rig.Points(2), 1);
    EXPECT_EQ(rig.TextOf("PuntosAbajo"), "1");
    EXPECT_FLOAT_EQ(rig.MarkAlpha(1), 0.2f);  // the top hand shows the slap it took
    EXPECT_FLOAT_EQ(rig.MarkAlpha(2), 0);
    EXPECT_FALSE(game().iniciado());
    rig.RunFrames(29);
    EXPECT_FALSE(game().iniciado());
    rig.RunFrames(1);  // 1.7 s after the slap landed
    EXPECT_TRUE(game().iniciado());
    EXPECT_EQ(game().turnoAtacar, 2);
    EXPECT_TRUE(game().indicadorEnJuego->activeSelf());
}

// A dodge `frames` after the slap starts (negative: before), by a defender against a player's slap or
// against the computer's, which flies a tenth of a second longer.
struct DodgeCase {
    bool cpuSlap;
    int frames;
    bool dodged;
};

TEST_F(SlapsMatchTest, ADodgeCountsUpToTheMomentTheSlapReachesTheHandAndTheHandsShowIt) {
    for (const DodgeCase& c : {DodgeCase{false, -3, true}, DodgeCase{false, 3, true}, DodgeCase{false, 6, true},
                               DodgeCase{false, 7, false}, DodgeCase{true, 9, true}, DodgeCase{true, 10, false}}) {
        SCOPED_TRACE(::testing::Message() << (c.cpuSlap ? "computer" : "player") << " slap, dodge at frame " << c.frames);
        const int atacante = c.cpuSlap ? 1 : 2, defensor = c.cpuSlap ? 2 : 1;
        ASSERT_TRUE(rig.Start(c.cpuSlap ? ModoJuego::Solo : ModoJuego::MultiLocal, atacante));
        if (c.frames < 0) {
            Press(defensor, 2);
            rig.RunFrames(-c.frames);
        }
        if (c.cpuSlap) {
            ASSERT_TRUE(rig.RunUntil([&] { return game().ataqueLanzado; }, 7));
        } else {
            Press(atacante);
            rig.RunFrames(1);
        }
        ASSERT_TRUE(game().ataqueLanzado);
        for (int frame = 1; frame <= std::max(c.frames, 0); ++frame) {
            if (frame == c.frames) Press(defensor, 2);
            rig.RunFrames(1);
        }
        const bool dodged = RunUntilResult(atacante);
        EXPECT_EQ(dodged, c.dodged);
        // What the players see in the frame of the result: the slap on the defender's place, the
        // defender's hand well back from it when it got away.
        if (c.frames >= 0) {
            EXPECT_NEAR(rig.HandOffset(atacante).y, 2 * slaps::kCasa, 0.05f);
        }
        if (dodged) {
            EXPECT_LT(rig.HandOffset(defensor).y, -0.5f * slaps::kRetroceso);
        } else {
            EXPECT_EQ(rig.HandState(defensor), "Aplastar");
        }
        EXPECT_EQ(game().escapesCobardes, 0);  // a dodge of a slap under way is no flinch
        rig.RunSeconds(0.5);
        EXPECT_EQ(game().escapesCobardes, 0);
        EXPECT_EQ(rig.flinches(defensor).encendidas(), 0);
        if (!c.cpuSlap) Lift(1);
        Lift(2);
        rig.RunFrames(1);
    }
}

TEST_F(SlapsMatchTest, TheThirdFlinchShacklesTheHandWithItsSoundAndTheNextSlapLandsForSure) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal, 2));
    EXPECT_EQ(rig.flinches(1).lBombillas.size(), 3u);
    for (int flinch = 1; flinch <= 3; ++flinch) {
        rig.Tap(1);
        EXPECT_EQ(rig.HandState(1), "Apartar");
        rig.RunSeconds(0.5);
        EXPECT_EQ(game().escapesCobardes, flinch);
        EXPECT_EQ(rig.flinches(1).encendidas(), flinch);
        EXPECT_EQ(rig.flinches(1).lBombillas[static_cast<std::size_t>(flinch - 1)]->color, rig.flinches(1).colorLose);
    }
    EXPECT_FALSE(game().puedeApartar);
    EXPECT_TRUE(rig.RunUntil([&] { return rig.Shackled(1); }, 0.5));
    EXPECT_EQ(rig.Playing(game().audioGrillete), 1);
    EXPECT_FALSE(rig.Shackled(2));

    rig.Tap(1);  // no dodge now
    EXPECT_FALSE(game().manoApartada);
    EXPECT_EQ(rig.HandState(1), "Reposo");
    rig.Tap(2);
    rig.Tap(1);
    EXPECT_FALSE(RunUntilResult(2));
    rig.RunSeconds(0.8);
    EXPECT_EQ(rig.Points(2), 1);
    EXPECT_FALSE(rig.Shackled(1));  // a point frees the hand and clears the bulbs
    EXPECT_EQ(rig.flinches(1).encendidas(), 0);
    EXPECT_TRUE(game().puedeApartar);
}

TEST_F(SlapsMatchTest, OnlyTheDefendersBoardShowsAndTheLabelsSayWhoAttacks) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal, 1));
    rig.RunFrames(12);
    EXPECT_EQ(rig.TextOf("Atacar"), "ATTACK!");  // only the attacker's shows
    EXPECT_EQ(rig.TextOf("Defender"), "DEFEND!");
    EXPECT_EQ(game().animRondas2->currentStateName(), "Visible");
    EXPECT_EQ(game().animRondas1->currentStateName(), "Oculto");
    EXPECT_EQ(game().turno1->currentStateName(), "Ataque");
    EXPECT_EQ(game().turno2->currentStateName(), "Defensa");
    rig.Tap(1);
    rig.Tap(2);  // dodged: the turn passes
    rig.RunSeconds(0.5);
    EXPECT_EQ(game().turnoAtacar, 2);
    EXPECT_EQ(game().animRondas1->currentStateName(), "Visible");
    EXPECT_EQ(game().animRondas2->currentStateName(), "Oculto");
    EXPECT_EQ(game().turno1->currentStateName(), "Defensa");
    EXPECT_EQ(game().turno2->currentStateName(), "Ataque");
    EXPECT_EQ(game().animTurno->currentStateName(), "Turno2");
    EXPECT_FLOAT_EQ(game().grupoTurno2->alpha, 0.5f);  // dimmed while play stands still
    rig.RunSeconds(2.1);
    EXPECT_TRUE(game().iniciado());
    EXPECT_FLOAT_EQ(game().grupoTurno2->alpha, 1);
}

TEST_F(SlapsMatchTest, BothFingersAtOnceIsADodge) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal, 2));
    Press(2, 1);
    Press(1, 2);
    rig.RunFrames(1);
    EXPECT_TRUE(RunUntilResult(2));
}

TEST_F(SlapsMatchTest, TheCentreLineAndInSoloTheComputersHalfTakeNoTap) {
    ASSERT_TRUE(rig.Start(ModoJuego::Solo, 2));
    const float centre = HalfScreen(game().imgCentro, 0).CentreY();
    EXPECT_EQ(game().TouchDentroArea({300, centre}), -1);
    EXPECT_EQ(game().TouchDentroArea({300, centre + 1}), 1);
    EXPECT_EQ(game().TouchDentroArea({300, centre - 1}), 2);
    rig.TouchDown(1, {300, centre});
    rig.RunFrames(1);
    rig.TouchUp(1);
    rig.Tap(1);  // the computer's half
    EXPECT_FALSE(game().ataqueLanzado);
    EXPECT_FALSE(game().manoApartada);
    rig.Tap(2);
    EXPECT_TRUE(game().ataqueLanzado);
}

TEST_F(SlapsMatchTest, ATapOnThePauseButtonIsNoSlap) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal, 1));
    rig.Tap({1000, 1010});  // on the button, in the top half
    EXPECT_TRUE(game().pausado());
    rig.Press("BtnResume");
    rig.RunFrames(1);
    EXPECT_FALSE(game().pausado());
    EXPECT_FALSE(game().ataqueLanzado);
    rig.Tap(1);
    EXPECT_TRUE(game().ataqueLanzado);
}

TEST_F(SlapsMatchTest, FirstToFiveWinsAndAfterTheEndNothingMoves) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal, 2));
    ASSERT_TRUE(rig.RunUntil(
        [&] {
            if (game().iniciado() && game().puedoAtacar) rig.Tap(2);
            return game().terminado();
        },
        30));
    EXPECT_EQ(rig.Points(2), 5);
    EXPECT_EQ(rig.Points(1), 0);
    EXPECT_FLOAT_EQ(rig.MarkAlpha(1), 1);  // the last slap shows on the hand too
    ASSERT_TRUE(rig.RunUntilEndWindow(0.2));
    EXPECT_EQ(game().ventanaFin->puntosP1, 5);
    EXPECT_EQ(game().ventanaFin->puntosP2, 0);
    EXPECT_TRUE(game().DumpSection()["endWindowActive"]);

    rig.Tap(2);
    rig.Tap(1);
    EXPECT_FALSE(game().ataqueLanzado);
    EXPECT_FALSE(game().manoApartada);
    rig.RunSeconds(10);  // no turn passes, nothing scores
    EXPECT_EQ(game().turnoAtacar, 2);
    EXPECT_EQ(rig.Points(2), 5);
    EXPECT_EQ(rig.HandState(1), "Reposo");
}

}  // namespace
}  // namespace duo
