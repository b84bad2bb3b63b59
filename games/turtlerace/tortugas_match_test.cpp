// The race's rules in the real scene: what a tap earns along the bar, once a swing; the speed steps; how
// a tap shows (its effect, the turtle, the sounds); the taps that cannot count; two players at once; and
// a whole race between two players to the end window.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/key_code.hpp"
#include "engine/ui/ui_element.hpp"
#include "games/turtlerace/tortugas_test_rig.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"

namespace duo {
namespace {

using testing::TortugasRig;

// Two players, so that no computer taps meanwhile.
class TortugasMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ASSERT that fails here also keeps the test's body from running, so the tests can
        // count on a race in progress.
        rig.Play(ModoJuego::MultiLocal);
        ASSERT_TRUE(rig.RunUntilRunning());
    }
    TortugasRig rig;
};

// Each case taps twice: the first tap must earn the listed advance, and the second, with no new
// swing in between, must change neither the target nor the sounds.
TEST_F(TortugasMatchTest, ATapEarnsWhatTheMarkersPlaceIsWorthAndASecondTapInTheSwingNothing) {
    struct Caso {
        float valor, avance;
    };
    // The figures fit 25 + 100 * (1 - |valor|)^2: at 0.1 that is 25 + 81 = 106, at -0.5 it is 25 +
    // 25 = 50, and at either end 25 remains. The sign of valor makes no difference.
    const Caso casos[] = {{0, 125}, {0.1f, 106}, {-0.5f, 50}, {0.5f, 50}, {1, 25}, {-1, 25}};
    const Ctrl_GameTortugas& game = rig.game();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.valor);
        const float antes = rig.Objetivo(1);
        rig.FijarMarcador(1, caso.valor);
        rig.Tocar(1);
        // The scenery moves towards negative x, so an advance lowers the target and the difference
        // is taken as before minus after.
        EXPECT_NEAR(antes - rig.Objetivo(1), caso.avance, 1e-3f);
        const bool perfecto = caso.avance > Ctrl_GameTortugas::kUmbralPerfecto;
        EXPECT_EQ(rig.Playing(perfecto ? game.audio_clickAcierto : game.audio_clickMal), 1);
        EXPECT_EQ(rig.Playing(game.audio_avanceBueno), 1);
        // Once the scenery has arrived, target and position are equal, which lets the check after
        // the second tap spot even a small extra advance.
        ASSERT_TRUE(rig.EsperarLlegada());
        rig.RunSeconds(0.5);  // the sounds have ended

        rig.Tocar(1);  // the same swing: the marker is held
        EXPECT_EQ(rig.Objetivo(1), rig.XFondo(1));
        EXPECT_EQ(rig.Playing(game.audio_clickAcierto) + rig.Playing(game.audio_clickMal), 0);
        EXPECT_EQ(rig.Playing(game.audio_avanceBueno), 0);
    }
    // Twelve touches but six counted taps: the repeated ones are left out of the statistics too.
    // The two good ones are the cases worth 125 and 106.
    EXPECT_EQ(game.numPulsaciones(1), 6);
    EXPECT_EQ(game.numPerfectas(1), 2);
}

TEST_F(TortugasMatchTest, TheMarkerSpeedsUpAtEachEndInStepsAndStopsGrowingAtFour) {
    struct Caso {
        float antes, despues;
    };
    // Growth is 10% below 2, 5% from 2, 2% from 3 and none from 4. The step is chosen by the speed
    // before it grows, so 3.99 still passes 4 and ends at 4.0698.
    const Caso casos[] = {{0.8f, 0.88f}, {1.99f, 2.189f},  {2, 2.1f}, {2.99f, 3.1395f},
                          {3, 3.06f},    {3.99f, 4.0698f}, {4, 4},    {4.5f, 4.5f}};
    Ctrl_BarraMovTortugas& barra = rig.barra(1);
    for (const Caso& caso : casos) {
        barra.velMov = caso.antes;
        barra.AumentarVelocidad();
        EXPECT_NEAR(barra.velMov, caso.despues, 1e-4f) << "from " << caso.antes;
    }
}

TEST_F(TortugasMatchTest, AGoodTapRaisesDustAndAPoorOneSweatWhileTheTurtleWalksToItsTarget) {
    struct Caso {
        float valor;
        const char* efecto;
        const char* avance;
        bool polvo;
    };
    // At 0.05 the advance is 25 + 90.25 = 115.25, shown as "+115"; at -0.6 it is 25 + 16 = 41.
    const Caso casos[] = {{0.05f, "EfectoPerfecto", "+115", true}, {-0.6f, "EfectoNormal", "+41", false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.efecto);
        rig.FijarMarcador(1, caso.valor);
        rig.Tocar(1);
        rig.RunFrames(1);
        EXPECT_EQ(rig.Estado(1), "Corriendo");
        // Dust and sweat exclude each other, so both are checked in each case.
        EXPECT_EQ(rig.tortuga(1).partPolvo->isPlaying(), caso.polvo);
        EXPECT_EQ(rig.tortuga(1).partSudor->isPlaying(), !caso.polvo);
        ASSERT_NE(rig.Find(caso.efecto), nullptr);
        EXPECT_EQ(rig.TextOf(caso.polvo ? "AvancePerfecto" : "AvanceNormal"), caso.avance);
        EXPECT_NE(rig.Find("Marca"), nullptr);  // where the tap stopped the marker
        // The other side's turtle must not react to this tap.
        EXPECT_EQ(rig.Estado(2), "Parada");

        ASSERT_TRUE(rig.EsperarLlegada());
        // One more frame after the arrival, for the turtle's state and particles to follow.
        rig.RunFrames(1);
        EXPECT_EQ(rig.Estado(1), "Parada");
        EXPECT_FALSE(rig.tortuga(1).partPolvo->isPlaying());
        EXPECT_FALSE(rig.tortuga(1).partSudor->isPlaying());
    }
}

TEST_F(TortugasMatchTest, TwoPlayersTapAtTheSameInstantAndBothTurtlesSetOff) {
    rig.FijarMarcador(1, 0);
    rig.FijarMarcador(2, 0);
    const glm::vec2 abajo = rig.FindElement("BtnTapBottom")->ScreenCenter();
    const glm::vec2 arriba = rig.FindElement("BtnTapTop")->ScreenCenter();
    // Both fingers go down before a frame is run, so the two presses fall in the same one.
    rig.TouchDown(1, abajo);
    rig.TouchDown(2, arriba);
    rig.RunFrames(1);
    // Exactly -125 requires both taps to be judged with the markers still at 0.
    EXPECT_EQ(rig.Objetivo(1), -125);
    EXPECT_EQ(rig.Objetivo(2), -125);
    rig.TouchUp(1);
    rig.TouchUp(2);
    rig.RunFrames(1);
    EXPECT_EQ(rig.XFondo(1), rig.XFondo(2));
    EXPECT_LT(rig.XFondo(1), 0);
}

TEST_F(TortugasMatchTest, TapsWhileThePauseWindowIsOpenAndAfterTheFinishCountForNothing) {
    rig.PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(rig.game().pausado());
    rig.FijarMarcador(1, 0);
    // Called directly instead of through the button, so the game itself has to refuse the tap,
    // whatever the window covers.
    rig.game().ClickLado(1);
    EXPECT_EQ(rig.Objetivo(1), 0);
    rig.PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(rig.RunUntilRunning());

    rig.CercaDeMeta(2, 4);
    rig.FijarMarcador(2, 0);
    rig.game().ClickLado(2);
    ASSERT_TRUE(rig.RunUntilOver(1));
    // The loser may have a target of its own by now, so the check is that it does not change, not
    // that it is 0.
    const float objetivo = rig.Objetivo(1);
    rig.FijarMarcador(1, 0);
    rig.game().ClickLado(1);
    EXPECT_EQ(rig.Objetivo(1), objetivo);
    EXPECT_FALSE(rig.barra(2).moviendo);
}

TEST_F(TortugasMatchTest, ThePlayerWhoTapsInTheGreenZoneEverySwingWinsTheRaceOneToNothing) {
    double segundos = 0;
    // Each pass counts as a thirtieth of a second. The limit of 90 keeps a race that never ends
    // from hanging the test; the ASSERT after the loop then fails.
    for (; segundos < 90 && !rig.game().terminado(); segundos += 1.0 / 30) {
        const Ctrl_BarraMovTortugas& barra = rig.barra(2);
        // Within 0.1 of the middle a tap earns between 106 and 125, so the course of 2970 takes 24
        // to 29 taps. movidoEstePase keeps it to one tap a swing.
        if (!barra.movidoEstePase && std::abs(barra.valorAct) < 0.1f) rig.game().ClickLado(2);
        rig.RunFrames(1);
    }
    ASSERT_TRUE(rig.game().terminado());
    EXPECT_EQ(rig.game().PuntosArriba(), 1);
    EXPECT_EQ(rig.game().PuntosAbajo(), 0);
    EXPECT_EQ(rig.game().numPerfectas(2), rig.game().numPulsaciones(2));
    EXPECT_GT(segundos, 20);
    EXPECT_LT(segundos, 40);
    ASSERT_TRUE(rig.RunUntilEndWindow(2));
    // The crown goes by side number, so 2 is the top player.
    EXPECT_EQ(rig.game().ventanaFin->DumpSection()["crown"], 2);
}

}  // namespace
}  // namespace duo
