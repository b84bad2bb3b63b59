// The faults a careless reading of the rules lets in: a pause that reopens a finished round, an end that
// never comes from inside a shot, two word chains in one round, a dizzy loop that plays on unheard.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/input/input.hpp"
#include "games/duel/duel_test_rig.hpp"

namespace duo {
namespace {

using testing::DuelRig;

void Pause(DuelRig& rig) { rig.PressKey(engine::KeyCode::Escape); }

// A round with the signal alone, up to the hit of `tirador`.
void Hit(DuelRig& rig, Side tirador) {
    ASSERT_TRUE(rig.NextRound({}));
    ASSERT_TRUE(rig.RunUntilSignal(4));
    rig.Shoot(tirador);
    ASSERT_FALSE(rig.game().iniciado());
}

struct Fase {
    const char* nombre;
    std::function<void(DuelRig&)> alcanzar;  // from a match of two hits for the top side
};

TEST(DuelFaultsTest, APauseAndResumeAfterAShotNeverLetsAnotherTapScore) {
    const Fase fases[] = {
        {"hit show", [](DuelRig& rig) { Hit(rig, Side::Bottom); }},
        {"countdown",
         [](DuelRig& rig) {
             Hit(rig, Side::Bottom);
             ASSERT_TRUE(rig.RunUntil([&] { return rig.CountdownShowing(); }, 5));
             rig.RunSeconds(0.5);
         }},
        {"wait before the end window", [](DuelRig& rig) { Hit(rig, Side::Top); }},
    };
    for (const Fase& fase : fases) {
        SCOPED_TRACE(fase.nombre);
        DuelRig rig;
        rig.Play(ModoJuego::MultiLocal);
        Hit(rig, Side::Top);
        Hit(rig, Side::Top);
        fase.alcanzar(rig);
        const int arriba = rig.game().PuntosArriba(), abajo = rig.game().PuntosAbajo();
        Pause(rig);
        rig.RunSeconds(0.5);
        Pause(rig);
        for (int tap = 0; tap < 3; ++tap) {
            rig.Shoot(Side::Bottom);
            rig.Shoot(Side::Top);
        }
        EXPECT_EQ(rig.game().PuntosArriba(), arriba);
        EXPECT_EQ(rig.game().PuntosAbajo(), abajo);
        EXPECT_EQ(rig.tirador(Side::Top).fallos + rig.tirador(Side::Bottom).fallos, 0);
        EXPECT_LE(rig.game().PuntosArriba(), rig.game().maxPuntos);
    }
}

TEST(DuelFaultsTest, TheWinningHitEndsTheMatchOnceFromInsideTheShot) {
    DuelRig rig;
    rig.Play(ModoJuego::Solo);
    Hit(rig, Side::Bottom);
    Hit(rig, Side::Bottom);
    Hit(rig, Side::Bottom);
    EXPECT_TRUE(rig.game().terminado());
    rig.game().ComprobarTerminar(false);  // a second end call changes nothing
    rig.RunSeconds(2.4);
    EXPECT_FALSE(rig.EndWindowShowing());
    rig.RunSeconds(0.2);
    EXPECT_TRUE(rig.EndWindowShowing());
    EXPECT_EQ(rig.game().ventanaFin->puntosP1, 3);  // the bottom side's
    rig.RunSeconds(6);
    EXPECT_FALSE(rig.CountdownShowing());
    EXPECT_EQ(rig.game().PuntosAbajo(), 3);
    EXPECT_EQ(rig.game().PuntosArriba(), 0);
}

TEST(DuelFaultsTest, OneWordChainRunsPerRoundWhateverPausesComeAndAnEmptyListShowsNothing) {
    DuelRig rig;
    rig.Play(ModoJuego::MultiLocal);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(rig.NextRound({"Smoke", "Sheep", "Shoe"}));
        int shown = 0;
        bool before = false;
        for (int frame = 0; frame < 30 * 20 && !rig.game().disparoValido; ++frame) {
            if (frame % 20 == 7) {  // pause and resume every two thirds of a second
                Pause(rig);
                Pause(rig);
            }
            rig.RunFrames(1);
            const bool now = rig.WordShowing();
            if (now && !before) ++shown;
            before = now;
        }
        EXPECT_EQ(shown, 4);
        EXPECT_TRUE(rig.game().lPalabras.empty());
        rig.game().CambiarTexto();
        EXPECT_EQ(rig.WordShown(), "Shoot");
        rig.Shoot(round % 2 == 0 ? Side::Top : Side::Bottom);
    }
}

TEST(DuelFaultsTest, AtMostOneDizzyLoopPlaysAndNoneOnceTheNextCountdownShows) {
    DuelRig rig;
    rig.Play(ModoJuego::Solo);  // the computer scores three hits against a player who does nothing
    int most = 0;
    for (int frame = 0; frame < 30 * 240 && !rig.EndWindowShowing(); ++frame) {
        rig.RunFrames(1);
        const int loops = rig.Playing(rig.game().audio_mareo);
        most = std::max(most, loops);
        if (rig.CountdownShowing()) {
            ASSERT_EQ(loops, 0);
        }
    }
    EXPECT_TRUE(rig.EndWindowShowing());
    EXPECT_EQ(most, 1);
    EXPECT_EQ(rig.Playing(rig.game().audio_mareo), 0);
}

}  // namespace
}  // namespace duo
