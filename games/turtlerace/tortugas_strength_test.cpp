// The computer against scripted players, from the menu, over several seeds: it beats a player who does
// nothing and one who taps once a swing at a random place, and loses to one who taps within the green
// zone every swing. The figures are printed for the record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

#include "engine/core/scene_manager.hpp"
#include "frame/scene_names.hpp"
#include "games/turtlerace/tortugas_test_rig.hpp"

namespace duo {
namespace {

using testing::FrameRigOptions;
using testing::TortugasRig;

constexpr unsigned kSemillas = 10;
constexpr double kLimite = 120;  // seconds of race; a race that lasts longer fails

struct Carrera {
    bool ganaCpu = false;
    double segundos = 0;
    int tapsCpu = 0, buenasCpu = 0;
    float ventaja = 0;  // how far the winner's scenery stood past the loser's at the end
};

// The human's move before each frame, given their bar.
using Jugador = std::function<void(TortugasRig&, const Ctrl_BarraMovTortugas&)>;

Carrera CorrerSolo(unsigned seed, const Jugador& jugador, bool volverAlMenu = false) {
    FrameRigOptions options;
    options.seed = seed;
    TortugasRig rig(options);
    EXPECT_TRUE(rig.RunUntilActive("BtnAllGames", 5));
    rig.Press("BtnAllGames");
    rig.Press("BtnGame_Tortuga");
    rig.Press("Btn1Player");
    rig.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Scenes/Tortuga");
    EXPECT_TRUE(rig.RunUntilRunning());
    Carrera c;
    for (; c.segundos < kLimite && !rig.game().terminado(); c.segundos += 1.0 / 30) {
        jugador(rig, rig.barra(1));
        rig.RunFrames(1);
    }
    const Ctrl_GameTortugas& game = rig.game();
    EXPECT_TRUE(game.terminado()) << "seed " << seed;
    c.ganaCpu = game.PuntosArriba() == 1;
    EXPECT_EQ(game.PuntosArriba() + game.PuntosAbajo(), 1);
    c.tapsCpu = game.numPulsaciones(2);
    c.buenasCpu = game.numPerfectas(2);
    c.ventaja = std::abs(rig.XFondo(1) - rig.XFondo(2));
    if (volverAlMenu) {
        EXPECT_TRUE(rig.RunUntilActive("BtnHome", 6));
        EXPECT_EQ(rig.PressHome(), kMenuScene);
    }
    return c;
}

struct Cifras {
    int victoriasCpu = 0, tapsCpu = 0, buenasCpu = 0;
    double segundos = 0, masLarga = 0;
};

Cifras Correr(const char* quien, const Jugador& jugador) {
    Cifras cifras;
    for (unsigned seed = 1; seed <= kSemillas; ++seed) {
        const Carrera c = CorrerSolo(seed, jugador, seed == 1);
        std::printf("[ figures  ] %s, seed %u: %s by %.0f in %.1f s; the computer's good taps %d of %d\n", quien, seed,
                    c.ganaCpu ? "the computer wins" : "the player wins", c.ventaja, c.segundos, c.buenasCpu, c.tapsCpu);
        cifras.victoriasCpu += c.ganaCpu;
        cifras.tapsCpu += c.tapsCpu;
        cifras.buenasCpu += c.buenasCpu;
        cifras.segundos += c.segundos;
        cifras.masLarga = std::max(cifras.masLarga, c.segundos);
    }
    std::printf(
        "[ figures  ] %s: the computer wins %d of %u races; %.1f s a race on average, %.1f s at most; "
        "%d of its %d taps good (%.0f %%)\n",
        quien, cifras.victoriasCpu, kSemillas, cifras.segundos / kSemillas, cifras.masLarga, cifras.buenasCpu,
        cifras.tapsCpu, 100.0 * cifras.buenasCpu / cifras.tapsCpu);
    return cifras;
}

TEST(TortugasStrengthTest, TheComputerBeatsAPlayerWhoDoesNothingAndTheHomeButtonLeadsBackToTheMenu) {
    const Cifras cifras = Correr("doing nothing", [](TortugasRig&, const Ctrl_BarraMovTortugas&) {});
    EXPECT_EQ(cifras.victoriasCpu, static_cast<int>(kSemillas));
    EXPECT_LT(cifras.masLarga, 40);
}

TEST(TortugasStrengthTest, TheComputerBeatsAPlayerWhoTapsOnceASwingAtARandomPlace) {
    std::minstd_rand azar(42);
    float donde = 0;  // where on the bar this swing's tap goes
    const Cifras cifras = Correr("tapping at random", [&](TortugasRig& rig, const Ctrl_BarraMovTortugas& barra) {
        if (barra.movidoEstePase) return;
        if (barra.iDir * barra.valorAct < -0.99f) donde = std::uniform_real_distribution<float>(-1, 1)(azar);
        if (barra.iDir * (barra.valorAct - donde) >= 0) rig.game().ClickLado(1);
    });
    EXPECT_GE(cifras.victoriasCpu, static_cast<int>(kSemillas) * 8 / 10);
}

TEST(TortugasStrengthTest, APlayerWhoTapsWithinTheGreenZoneEverySwingBeatsTheComputer) {
    const Cifras cifras = Correr("tapping in the green zone", [](TortugasRig& rig, const Ctrl_BarraMovTortugas& barra) {
        if (!barra.movidoEstePase && std::abs(barra.valorAct) < 0.12f) rig.game().ClickLado(1);
    });
    EXPECT_EQ(cifras.victoriasCpu, 0);
}

}  // namespace
}  // namespace duo
