// The computer's shooter: its search finds a throw that drops in from every corner of both courts' spawn
// areas, whichever way the court falls; in play it scores from every corner of its own; it aims at its
// rate, holds its aim through a pause, and throws a shot of no speed at once instead of aiming forever.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/line_renderer.hpp"
#include "games/basketball/basket_test_rig.hpp"

namespace duo {
namespace {

using testing::BasketRig;

const glm::vec2 kEsquinas[] = {basket::kPosMin,
                               {basket::kPosMax.x, basket::kPosMin.y},
                               {basket::kPosMin.x, basket::kPosMax.y},
                               basket::kPosMax,
                               (basket::kPosMin + basket::kPosMax) / 2.0f};

class BasketCpuTest : public ::testing::Test {
protected:
    void Start() {
        ASSERT_TRUE(rig.Start(ModoJuego::Solo));
        cpu().ruido = 0;
    }
    Ctrl_CPUBasket& cpu() { return *rig.game().cpuBasket; }
    // Runs until the computer's court has a new ball waiting, and answers it.
    Ctrl_PelotaBasket& NuevaPelota() {
        EXPECT_TRUE(rig.EsperarPelota(1, 4));
        return rig.pelota(1);
    }

    BasketRig rig;
};

TEST_F(BasketCpuTest, TheSearchFindsAThrowThatDropsInFromEveryCornerOfBothCourts) {
    Start();
    for (int iJugador : {1, 2})
        for (glm::vec2 esquina : kEsquinas) {
            SCOPED_TRACE(::testing::Message() << "court " << iJugador << " at " << esquina.x << ", " << esquina.y);
            const Ctrl_CampoBasket& campo = rig.campo(iJugador);
            const glm::vec2 inicio(campo.transform().TransformPoint({esquina, 0}));
            const basket::TiroElegido tiro =
                basket::BuscarTiro(inicio, rig.Objetivo(iJugador), static_cast<float>(campo.dirGravedad), 0.05f, 0.15f);
            EXPECT_GT(tiro.valoracion, 99.8f);  // its flight passes within a fifth of a ball of the rim's middle
            // Up the court's own way, towards its hoop.
            EXPECT_GT(tiro.velocidad.y * static_cast<float>(campo.dirGravedad), 0);
            EXPECT_GT(tiro.velocidad.x * (rig.Objetivo(iJugador).x - inicio.x), 0);
        }
}

TEST_F(BasketCpuTest, TheComputerScoresFromEveryCornerOfItsSpawnArea) {
    Start();
    for (glm::vec2 esquina : kEsquinas) {
        SCOPED_TRACE(::testing::Message() << esquina.x << ", " << esquina.y);
        NuevaPelota();
        rig.Colocar(1, esquina);  // before its wait ends
        const int antes = rig.Puntos(1);
        EXPECT_TRUE(rig.RunUntil([&] { return rig.Puntos(1) > antes; }, 4));
    }
}

TEST_F(BasketCpuTest, ItAimsAtItsRateWithThePreviewAndThrowsTheFrameTheSpeedIsReached) {
    Start();
    Ctrl_PelotaBasket& pelota = NuevaPelota();
    rig.RunSeconds(cpu().tEspera - BasketRig::kFrame);
    EXPECT_FALSE(cpu().tirando());
    ASSERT_TRUE(rig.RunUntil([&] { return cpu().tirando(); }, 2 * BasketRig::kFrame));
    const float objetivo = glm::length(cpu().fuerzaObjetivo());
    const int cuadros = static_cast<int>(std::ceil(objetivo / (cpu().vMovFuerza * BasketRig::kFrame)));
    float antes = glm::length(cpu().fuerzaActual());
    for (int i = 1; i < cuadros; ++i) {
        rig.RunFrames(1);
        ASSERT_FALSE(pelota.lanzada()) << "frame " << i;
        const float ahora = glm::length(cpu().fuerzaActual());
        EXPECT_NEAR(ahora - antes, cpu().vMovFuerza * BasketRig::kFrame, 1e-3f);
        EXPECT_TRUE(pelota.lineR->gameObject().activeSelf());
        antes = ahora;
    }
    rig.RunFrames(1);
    EXPECT_TRUE(pelota.lanzada());
    EXPECT_FALSE(cpu().tirando());
    EXPECT_FALSE(pelota.lineR->gameObject().activeSelf());
    EXPECT_EQ(rig.Playing(rig.game().audio_lanzamiento), 0);  // the computer's throw makes no throw sound
}

TEST_F(BasketCpuTest, APauseFreezesTheAimAndAimingGoesOnWhereItStopped) {
    Start();
    Ctrl_PelotaBasket& pelota = NuevaPelota();
    ASSERT_TRUE(rig.RunUntil([&] { return cpu().tirando(); }, 1));
    rig.RunFrames(5);
    const glm::vec2 apuntado = cpu().fuerzaActual();
    rig.Pause();
    rig.RunSeconds(3);
    EXPECT_EQ(cpu().fuerzaActual(), apuntado);
    EXPECT_FALSE(pelota.lanzada());
    rig.Pause();
    rig.RunFrames(1);
    EXPECT_GT(glm::length(cpu().fuerzaActual()), glm::length(apuntado));
    EXPECT_TRUE(rig.RunUntil([&] { return pelota.lanzada(); }, 3));
}

TEST_F(BasketCpuTest, AThrowOfNoSpeedIsThrownAtOnceAndTheNextBallComes) {
    Start();
    Ctrl_PelotaBasket& pelota = NuevaPelota();
    rig.Colocar(1, basket::kObjetivoCpu);  // every candidate is then (0, 0)
    ASSERT_TRUE(rig.RunUntil([&] { return pelota.lanzada(); }, cpu().tEspera + 2 * BasketRig::kFrame));
    EXPECT_FALSE(cpu().tirando());
    EXPECT_FALSE(std::isnan(cpu().fuerzaActual().x));
    EXPECT_TRUE(rig.EsperarPelota(1, rig.campo(1).tEntrePelotas + 0.1));
    EXPECT_TRUE(rig.RunUntil([&] { return rig.pelota(1).lanzada(); }, 4));
}

}  // namespace
}  // namespace duo
