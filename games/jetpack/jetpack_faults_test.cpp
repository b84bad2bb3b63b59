// The faults a careless reading of the rules lets in: thrust that sticks on or never comes, coins wiped by
// a pause, spawners killed by a pause, bad tuning values, lane objects the zones never see, and an
// Instance that outlives its controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/scene_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_element.hpp"
#include "frame/scene_names.hpp"
#include "games/jetpack/jetpack_test_rig.hpp"

namespace duo {
namespace {

using namespace jetpack;
using glm::vec2;
using testing::JetpackRig;

void Pausa(JetpackRig& rig) { rig.PressKey(engine::KeyCode::Escape); }

TEST(JetpackFaultsTest, ThrustIsOnInEveryFrameExactlyWhileTheButtonIsHeldAndPlayRuns) {
    JetpackRig rig;
    rig.Play(ModoJuego::MultiLocal);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.game().fase() == MatchPhase::Countdown; }, 2));
    rig.Sostener(1);  // held since before play
    rig.RunFrames(5);
    EXPECT_FALSE(rig.game().jetpackP1) << "no thrust during the countdown";
    ASSERT_TRUE(rig.RunUntilRunning());
    rig.RunFrames(1);
    EXPECT_TRUE(rig.game().jetpackP1) << "a finger held since before play thrusts from the first frame of play";
    rig.RunSeconds(0.3);
    EXPECT_GT(rig.body(1).velocity().y, 0);

    Pausa(rig);
    EXPECT_FALSE(rig.game().jetpackP1) << "no thrust while paused";
    rig.Soltar(1);  // released behind the pause window
    rig.RunSeconds(0.5);
    Pausa(rig);
    for (int frame = 0; frame < 15; ++frame) {
        EXPECT_FALSE(rig.game().jetpackP1) << "frame " << frame << " after the resume";
        rig.RunFrames(1);
    }
    EXPECT_LT(rig.body(1).velocity().y, 0) << "it falls";

    rig.Sostener(1);
    rig.RunFrames(1);
    Pausa(rig);
    EXPECT_FALSE(rig.game().jetpackP1);
    Pausa(rig);
    EXPECT_TRUE(rig.game().jetpackP1) << "a finger held through a pause thrusts again on resume";
    rig.game().TerminarPartida();
    rig.RunFrames(1);
    EXPECT_FALSE(rig.game().jetpackP1) << "nor after the end";
}

TEST(JetpackFaultsTest, APauseLeavesTheCoinsInFlightWhereTheyAre) {
    JetpackRig rig;
    rig.Play(ModoJuego::MultiLocal);
    ASSERT_TRUE(rig.RunUntilRunning());
    rig.RunSeconds(1);
    const int packs = rig.Packs(), monedas = rig.MonedasEnJuego();
    ASSERT_GT(packs, 0);
    Pausa(rig);
    rig.RunSeconds(3);
    Pausa(rig);
    EXPECT_EQ(rig.Packs(), packs);
    EXPECT_EQ(rig.MonedasEnJuego(), monedas);
    rig.RunSeconds(2);
    EXPECT_GE(rig.Packs(), packs) << "and new ones still come";
}

// Pauses in every frame in which scaled time moves, so that every wait of the spawners ends in a frame
// that pauses: Escape pauses in one frame's Update (after that frame's time has run, before the waits
// that ended resume), and the resume button resumes two frames later, before the next frame's time runs.
TEST(JetpackFaultsTest, SpawnersLiveOnThroughPausesInTheFramesTheirWaitsEnd) {
    JetpackRig rig;
    rig.Play(ModoJuego::MultiLocal);
    ASSERT_TRUE(rig.RunUntilRunning());
    const float inicio = engine::Time::time();
    int tandasMinas = 0, tandasMisiles = 0;
    int minas = rig.Minas(), misiles = rig.Misiles();
    while (engine::Time::time() - inicio < 20) {
        const float antes = engine::Time::time();
        rig.input().KeyDown(engine::KeyCode::Escape);
        rig.RunFrames(1);
        ASSERT_TRUE(rig.game().pausado());
        rig.input().KeyUp(engine::KeyCode::Escape);
        const vec2 reanudar = rig.FindElement("BtnResume")->ScreenCenter();
        rig.TouchDown(9, reanudar);
        rig.RunFrames(1);
        rig.TouchUp(9);
        rig.RunFrames(1);
        ASSERT_FALSE(rig.game().pausado());
        ASSERT_GT(engine::Time::time(), antes) << "time ran in the pausing frame only";
        tandasMinas += rig.Minas() > minas ? 1 : 0;
        tandasMisiles += rig.Misiles() > misiles ? 1 : 0;
        minas = rig.Minas();
        misiles = rig.Misiles();
    }
    std::printf("[ figures  ] 20 s of play paused in every moving frame: %d mine spawns, %d missile spawns\n",
                tandasMinas, tandasMisiles);
    EXPECT_GE(tandasMinas, 4);    // every 3 or 4 s
    EXPECT_GE(tandasMisiles, 2);  // at 3 or 4 s, then every 6 to 8 s
}

TEST(JetpackFaultsTest, WithoutCoinFormationsTheMatchPlaysOnWithMinesAndMissiles) {
    JetpackRig rig([](Ctrl_GameJetpack& game) { game.pfPackMonedas.clear(); });
    rig.Play(ModoJuego::Solo);
    ASSERT_TRUE(rig.RunUntilRunning());
    int minas = 0, misiles = 0;
    for (int frame = 0; frame < 30 * 10; ++frame) {
        rig.RunFrames(1);
        EXPECT_EQ(rig.Packs(), 0);
        minas = std::max(minas, rig.Minas());
        misiles = std::max(misiles, rig.Misiles());
    }
    EXPECT_GT(minas, 0);
    EXPECT_GT(misiles, 0);
    EXPECT_TRUE(rig.game().iniciado());
}

TEST(JetpackFaultsTest, AMatchLengthThatIsNotAboveZeroFallsBackToSixtySeconds) {
    for (const float tMax : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(tMax);
        JetpackRig rig([tMax](Ctrl_GameJetpack& game) { game.tMax = tMax; });
        rig.Play(ModoJuego::MultiLocal);
        ASSERT_TRUE(rig.RunUntilRunning());
        EXPECT_EQ(rig.game().tMax, 60);
        rig.RunSeconds(1);
        EXPECT_NEAR(rig.game().tRestante, 59, 0.1f);
        EXPECT_NEAR(rig.game().imgTiempo->fillAmount, 59.0f / 60, 0.01f);
        EXPECT_FALSE(rig.game().terminado());
    }
}

// A lane object moving by its transform, with no body, through the computer's zones: each zone it
// crosses counts it while it is inside, and no more once it has gone through.
TEST(JetpackFaultsTest, TheComputersZonesSeeMinesCoinsAndMissilesMovingByTheirTransform) {
    struct Caso {
        const char* nombre;
        int zona;    // the zone whose height the object flies at
        int valor;   // what it is worth to that zone
        std::function<void(JetpackRig&, vec2, float)> poner;
    };
    const Caso casos[] = {
        {"mine", 0, -5, [](JetpackRig& rig, vec2 at, float v) { rig.Mina(2, at, v); }},
        {"coin line", 1, 5, [](JetpackRig& rig, vec2 at, float v) { rig.Monedas(2, at, v); }},
        {"missile", 2, -5, [](JetpackRig& rig, vec2 at, float v) { rig.Misil(2, at, v); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        JetpackRig rig;
        rig.Play(ModoJuego::Solo);
        ASSERT_TRUE(rig.RunUntilRunning());
        rig.SinObjetos();
        rig.usuario(2).StopAllCoroutines();  // the computer's character stays on its floor
        rig.game().SoltarImpulso(2, true);
        auto zonas = rig.Zonas();
        ASSERT_EQ(zonas.size(), 5u);
        const float y = zonas[static_cast<std::size_t>(caso.zona)]->transform().localPosition().y;
        caso.poner(rig, {kXZona.y + 250, y}, 600);
        int visto = 0;
        for (int frame = 0; frame < 60; ++frame) {
            rig.RunFrames(1);
            visto = std::max(visto, std::abs(zonas[static_cast<std::size_t>(caso.zona)]->iPuntos));
            for (std::size_t z = 0; z < zonas.size(); ++z)
                if (static_cast<int>(z) != caso.zona) {
                    EXPECT_EQ(zonas[z]->iPuntos, 0) << "zone " << z;
                }
        }
        EXPECT_EQ(visto, std::abs(caso.valor)) << "seen while inside";
        const int dentro = zonas[static_cast<std::size_t>(caso.zona)]->iPuntos;
        EXPECT_EQ(dentro, 0) << "and let go once through";
    }
}

TEST(JetpackFaultsTest, AZoneCountsWhatIsInsideAndForgetsWhatIsTakenOrBlownUpThere) {
    JetpackRig rig;
    rig.Play(ModoJuego::Solo);
    ASSERT_TRUE(rig.RunUntilRunning());
    rig.SinObjetos();
    rig.usuario(2).StopAllCoroutines();
    auto zonas = rig.Zonas();
    const float xZona = (kXZona.x + kXZona.y) / 2;
    Ctrl_MinaJetpack& mina = rig.Mina(2, {xZona, 0});
    rig.Monedas(2, {xZona, 130});
    rig.RunFrames(2);
    EXPECT_EQ(zonas[0]->iPuntos, -5);
    EXPECT_EQ(zonas[1]->iPuntos, 5);
    engine::Destroy(mina.gameObject());
    for (auto* moneda : rig.engine().FindComponents<Ctrl_MonedaJetpack>()) {
        moneda->gameObject().SetActive(false);
        break;
    }
    rig.RunFrames(2);
    EXPECT_EQ(zonas[0]->iPuntos, 0);
    EXPECT_EQ(zonas[1]->iPuntos, 4);
}

TEST(JetpackFaultsTest, ACoinFormationLosesTheCoinsThatTouchAMine) {
    JetpackRig rig;
    rig.Play(ModoJuego::MultiLocal);
    ASSERT_TRUE(rig.RunUntilRunning());
    rig.SinObjetos();
    rig.Mina(1, {200, 100});
    rig.Monedas(1, {200, 100});  // the three middle coins of five lie within the mine's reach
    rig.RunFrames(2);
    EXPECT_EQ(rig.MonedasEnJuego(), 2);
    EXPECT_EQ(rig.game().PuntosAbajo() + rig.game().PuntosArriba(), 0);
}

TEST(JetpackFaultsTest, TheInstanceGoesWithItsControllerAndARestartTakesTheNewOne) {
    JetpackRig rig;
    rig.Play(ModoJuego::Solo);
    ASSERT_TRUE(rig.RunUntilRunning());
    EXPECT_EQ(Ctrl_GameJetpack::Instance.get(), &rig.game());
    Pausa(rig);
    rig.Press("BtnRestart");
    rig.RunFrames(3);
    ASSERT_TRUE(rig.RunUntilRunning());
    EXPECT_EQ(Ctrl_GameJetpack::Instance.get(), &rig.game());
    rig.RunSeconds(2);
    EXPECT_GT(rig.Minas(), 0) << "the new match's objects move for the new controller";
    Pausa(rig);
    rig.Press("BtnMenu");
    rig.RunFrames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kMenuScene);
    EXPECT_EQ(Ctrl_GameJetpack::Instance.get(), nullptr);
}

}  // namespace
}  // namespace duo
