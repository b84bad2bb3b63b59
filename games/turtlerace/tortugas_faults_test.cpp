// The faults the rules left in the race, and what the game does instead: markers that could not move,
// bars that sped up behind the lesson, a computer whose skill rose and fell with the speed, a human who
// could tap for the computer, arrivals in one frame that always went to side 1, an end window that
// opened before the finish could be seen, and a race that idle players kept running for ever.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/key_code.hpp"
#include "engine/testing/test_rig.hpp"
#include "games/turtlerace/tortugas_look.hpp"
#include "games/turtlerace/tortugas_test_rig.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"

namespace duo {
namespace {

using testing::FrameRigOptions;
using testing::TortugasRig;

TEST(TortugasFaultsTest, ASpeedOrDirectionThatCannotMoveTheMarkerGivesWayToTheDefaults) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Caso {
        float velMov;
        int iDir;
        float velMovUsada;
        int iDirUsada;
    };
    const Caso casos[] = {{0, 1, 0.8f, 1},    {-0.8f, 1, 0.8f, 1}, {kNaN, 1, 0.8f, 1},  {kInf, -1, 0.8f, -1},
                          {0.8f, 0, 0.8f, 1}, {1.5f, 2, 1.5f, 1},  {1.5f, -1, 1.5f, -1}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(::testing::Message() << "velMov " << caso.velMov << ", iDir " << caso.iDir);
        engine::testing::TestRig rig;
        rig.RegisterScene("Barra", [&caso](engine::Scene& scene) {
            auto& barra = scene.CreateObject("Barra").AddComponent<Ctrl_BarraMovTortugas>();
            barra.velMov = caso.velMov;
            barra.iDir = caso.iDir;
        });
        rig.LoadScene("Barra");  // the bar has first run, its marker still
        Ctrl_BarraMovTortugas& barra = *rig.engine().FindComponent<Ctrl_BarraMovTortugas>();
        EXPECT_EQ(barra.velMov, caso.velMovUsada);
        EXPECT_EQ(barra.iDir, caso.iDirUsada);
        barra.moviendo = true;
        rig.RunSeconds(2 / caso.velMovUsada + 0.2);  // one swing at the speed in use, from the -1 end
        EXPECT_GE(barra.numPases(), 1) << "the marker never reached an end";
    }
}

TEST(TortugasFaultsTest, TheBarsStandStillThroughTheLessonAndTheCountdownAndSwingOnceTheRaceStarts) {
    FrameRigOptions options;
    options.tutorialsSeen = false;
    TortugasRig rig(options);
    rig.Play(ModoJuego::Solo);
    const auto quietas = [&rig] {
        for (int iLado : {1, 2}) {
            EXPECT_EQ(rig.barra(iLado).valorAct, -1);
            EXPECT_EQ(rig.barra(iLado).velMov, Ctrl_BarraMovTortugas::kVelMovInicial);
        }
    };
    ASSERT_TRUE(rig.RunUntilActive("BtnTutorialOk", 2));
    rig.RunSeconds(8);  // reading the lesson
    quietas();
    rig.Press("BtnTutorialOk");
    ASSERT_TRUE(rig.RunUntil([&rig] { return rig.game().fase() == MatchPhase::Countdown; }, 1));
    rig.RunSeconds(1.5);
    quietas();
    ASSERT_TRUE(rig.RunUntilRunning());
    rig.RunFrames(3);
    for (int iLado : {1, 2}) EXPECT_GT(rig.barra(iLado).valorAct, -1);
}

TEST(TortugasFaultsTest, TheComputerTapsOnceEverySwingAroundTheMiddleAtEverySpeed) {
    int lentas = 0, buenasLentas = 0, rapidas = 0, buenasRapidas = 0;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        FrameRigOptions options;
        options.seed = seed;
        TortugasRig rig(options);
        rig.Play(ModoJuego::Solo);
        ASSERT_TRUE(rig.RunUntilRunning());
        const Ctrl_BarraMovTortugas& barra = rig.barra(2);
        int vistas = 0, perfectas = 0;
        while (!rig.game().terminado() && rig.RunUntil([&] { return rig.game().numPulsaciones(2) > vistas; }, 5)) {
            ++vistas;
            const bool buena = rig.game().numPerfectas(2) > perfectas;
            perfectas = rig.game().numPerfectas(2);
            // The tap came after this frame's move, and its wait ends up to a frame late.
            EXPECT_LE(std::abs(barra.valorAct), 0.3f + barra.velMov / 30 + 1e-3f)
                << "seed " << seed << ", speed " << barra.velMov;
            EXPECT_EQ(barra.numPases(), vistas) << "one tap a swing";
            if (barra.velMov < 2) {
                ++lentas;
                buenasLentas += buena;
            } else if (barra.velMov >= 3) {
                ++rapidas;
                buenasRapidas += buena;
            }
        }
        EXPECT_TRUE(rig.game().terminado()) << "seed " << seed;
    }
    const double tasaLenta = static_cast<double>(buenasLentas) / lentas;
    const double tasaRapida = static_cast<double>(buenasRapidas) / rapidas;
    std::printf(
        "[ figures  ] the computer's good taps: %d of %d below speed 2 (%.0f %%), %d of %d from speed 3 (%.0f %%)\n",
        buenasLentas, lentas, 100 * tasaLenta, buenasRapidas, rapidas, 100 * tasaRapida);
    for (const double tasa : {tasaLenta, tasaRapida}) {
        EXPECT_GT(tasa, 0.3);
        EXPECT_LT(tasa, 0.6);
    }
}

TEST(TortugasFaultsTest, InSoloOnlyTheComputerTapsForSideTwo) {
    TortugasRig rig;
    rig.Play(ModoJuego::Solo);
    ASSERT_TRUE(rig.RunUntilRunning());
    EXPECT_EQ(rig.Find("BtnTapTop"), nullptr);
    ASSERT_NE(rig.FindAny("BtnTapTop"), nullptr);
    rig.FijarMarcador(2, 0);
    rig.game().ClickLado(2);                                                // what the hidden button would call
    rig.Tap({540, tortugas::look::kCentroY + tortugas::look::kDistBoton});  // where it would be
    EXPECT_EQ(rig.Objetivo(2), 0);
    EXPECT_EQ(rig.game().numPulsaciones(2), 0);
    rig.game().ClickLado(2, true);
    EXPECT_EQ(rig.Objetivo(2), -125);
}

TEST(TortugasFaultsTest, ArrivalsInOneFrameGoToTheSceneryFurtherPastTheFinish) {
    struct Caso {
        float falta1, falta2;  // short of the finish, each walking 10 a frame towards a target past it
        int ganador;
    };
    const Caso casos[] = {{8, 8, 1}, {8, 4, 2}, {4, 8, 1}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(::testing::Message() << caso.falta1 << " and " << caso.falta2 << " short");
        TortugasRig rig;
        rig.Play(ModoJuego::MultiLocal);
        ASSERT_TRUE(rig.RunUntilRunning());
        rig.CercaDeMeta(1, caso.falta1);
        rig.CercaDeMeta(2, caso.falta2);
        for (int iLado : {1, 2}) rig.game().lPosObjFondos[TortugasRig::Indice(iLado)] = rig.game().xMeta - 100;
        rig.RunFrames(1);
        ASSERT_TRUE(rig.game().terminado());
        EXPECT_LE(rig.XFondo(1), rig.game().xMeta);
        EXPECT_LE(rig.XFondo(2), rig.game().xMeta);
        EXPECT_EQ(rig.game().PuntosAbajo(), caso.ganador == 1 ? 1 : 0);
        EXPECT_EQ(rig.game().PuntosArriba(), caso.ganador == 2 ? 1 : 0);
    }
}

TEST(TortugasFaultsTest, TheFinishShowsTheWinnerCelebratingAndTheLoserStoppedBeforeTheEndWindowOpens) {
    TortugasRig rig;
    rig.Play(ModoJuego::MultiLocal);
    ASSERT_TRUE(rig.RunUntilRunning());
    rig.CercaDeMeta(2, 4);
    rig.CercaDeMeta(1, 60);
    rig.FijarMarcador(1, 0);
    rig.Tocar(1);  // the loser walks towards a target past the line
    rig.FijarMarcador(2, 0);
    rig.Tocar(2);  // the winner's step carries it 121 past the line
    ASSERT_TRUE(rig.RunUntilOver(0.2));
    EXPECT_EQ(rig.game().PuntosArriba(), 1);
    EXPECT_EQ(rig.TextOf("AvisoAbajo"), "Finish!");
    EXPECT_EQ(rig.TextOf("AvisoArriba"), "Finish!");
    EXPECT_EQ(rig.Playing(rig.game().audio_meta), 1);
    EXPECT_GT(rig.tortuga(2).partConfeti->particleCount(), 0);
    EXPECT_EQ(rig.tortuga(1).partConfeti->particleCount(), 0);
    const float xPerdedor = rig.XFondo(1);
    EXPECT_GT(xPerdedor, rig.game().xMeta);

    rig.RunSeconds(1.4);
    EXPECT_FALSE(rig.EndWindowShowing()) << "the finish had no time to show";
    EXPECT_EQ(rig.XFondo(1), xPerdedor) << "the loser walked on after the race";
    EXPECT_EQ(rig.XFondo(2), rig.game().xMeta - 121) << "the winner walks out its step";
    EXPECT_EQ(rig.Estado(1), "Parada");
    EXPECT_EQ(rig.Estado(2), "Parada");
    EXPECT_TRUE(rig.RunUntilEndWindow(0.2));
}

TEST(TortugasFaultsTest, ARaceNobodyFinishesIsDecidedWhereItStandsOnceItsTimeIsUp) {
    struct Caso {
        float falta1, falta2;  // short of the finish when the time runs out
        int corona;            // the end window's crown: 1 bottom, 2 top, 0 a draw
    };
    const Caso casos[] = {{2970, 2970, 0}, {1000, 1500, 1}, {2000, 900, 2}, {700, 700, 0}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(::testing::Message() << caso.falta1 << " and " << caso.falta2 << " short");
        TortugasRig rig;
        rig.Play(ModoJuego::MultiLocal);
        ASSERT_TRUE(rig.RunUntilRunning());
        rig.CercaDeMeta(1, caso.falta1);
        rig.CercaDeMeta(2, caso.falta2);
        rig.PressKey(engine::KeyCode::Escape);  // the pause stops the race's clock
        rig.RunSeconds(5);
        rig.PressKey(engine::KeyCode::Escape);
        rig.RunSeconds(rig.game().tMaxCarrera - 0.5);
        ASSERT_FALSE(rig.game().terminado()) << "the race ended before its time";
        ASSERT_TRUE(rig.RunUntilOver(1));
        EXPECT_EQ(rig.TextOf("AvisoAbajo"), "Time's up!");
        EXPECT_EQ(rig.XFondo(1), rig.game().xMeta + caso.falta1);
        EXPECT_EQ(rig.XFondo(2), rig.game().xMeta + caso.falta2);
        ASSERT_TRUE(rig.RunUntilEndWindow(2));
        const nlohmann::json fin = rig.game().ventanaFin->DumpSection();
        EXPECT_EQ(fin["crown"], caso.corona);
        EXPECT_EQ(fin["draw"], caso.corona == 0);
    }
}

}  // namespace
}  // namespace duo
