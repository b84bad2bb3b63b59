// The ways a Camels match could go wrong, each played through: balls sent off against the arrow, a
// computer that fires after the end or behind the pause window, balls that stay on the table for good,
// camels arriving in the same frame, points below zero and an arrow carried past its bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/engine.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "games/camels/camels_layout.hpp"
#include "games/camels/camels_test_rig.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"

namespace duo {
namespace {

using testing::CamelsRig;
using testing::FrameRigOptions;

class CamelsFaultsTest : public ::testing::Test {
protected:
    Ctrl_GameCamellos& game() { return rig.game(); }

    CamelsRig rig;
};

TEST_F(CamelsFaultsTest, ABallLeavesAlongTheArrowAsItShowsForBothLaunchers) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    for (int iJugador : {1, 2})
        for (const float grados : {-50.0f, -20.0f, 0.0f, 35.0f, 60.0f}) {
            SCOPED_TRACE(::testing::Message() << "player " << iJugador << " at " << grados);
            Ctrl_LanzadorCamellos& lanzador = rig.lanzador(iJugador);
            Ctrl_BolaCamellos* bola = rig.ShootAt(iJugador, grados);
            ASSERT_NE(bola, nullptr);
            // The arrow as drawn: from its pivot to the tip of its head, on the screen.
            const engine::Transform& flecha = lanzador.goFlecha->transform();
            const glm::vec2 punta(flecha.TransformPoint({0, camellos::kLargoFlecha, 0}));
            const glm::vec2 haciaPunta = glm::normalize(punta - glm::vec2(flecha.position()));
            rig.RunFrames(1);
            const glm::vec2 velocidad = bola->GetComponent<engine::Rigidbody2D>()->velocity();
            EXPECT_GT(glm::length(velocidad), 5);
            EXPECT_GT(glm::dot(glm::normalize(velocidad), haciaPunta), 0.9995f);
            // Towards the far end of the player's own field, and to the player's left for positive angles.
            const glm::vec2 propia = camellos::EnMundo(iJugador, glm::normalize(velocidad));
            EXPECT_GT(propia.y, 0);
            if (grados != 0) {
                EXPECT_EQ(propia.x<0, grados> 0);
            }
            bola->gameObject().SetActive(false);
        }
}

TEST_F(CamelsFaultsTest, TheComputerFiresNothingBehindThePauseWindowNorAfterTheEnd) {
    ASSERT_TRUE(rig.Start(ModoJuego::Solo));
    Ctrl_LanzadorCamellos& cpu = rig.lanzador(2);
    ASSERT_TRUE(rig.RunUntilRefill(2));
    rig.Pause();
    rig.RunSeconds(5);
    EXPECT_EQ(cpu.numTiros, 3);
    EXPECT_EQ(rig.BolasDe(2), 0);
    rig.Pause();
    EXPECT_TRUE(rig.RunUntil([&] { return cpu.numTiros == 0; }, 3.7));  // the volley goes on after the pause

    ASSERT_TRUE(rig.RunUntilRefill(2));
    rig.RunFrames(1);
    game().TerminarPartida(1);
    ASSERT_TRUE(game().terminado());
    const int bolas = rig.BolasDe(2);
    rig.RunSeconds(12);
    EXPECT_EQ(cpu.numTiros, 3);
    EXPECT_LE(rig.BolasDe(2), bolas);
    EXPECT_TRUE(rig.EndWindowShowing());
}

TEST_F(CamelsFaultsTest, ABallAtRestGoesAfterTwoSecondsAndAnyBallAfterEight) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    // At rest on the felt, away from every hole.
    Ctrl_BolaCamellos* quieta = rig.ShootAt(1, 0);
    engine::Ref<Ctrl_BolaCamellos> refQuieta(*quieta);
    auto* body = quieta->GetComponent<engine::Rigidbody2D>();
    body->SetPosition({-4.3f, -8.6f});
    body->SetVelocity({0, 0});
    rig.RunFrames(1);
    body->SetVelocity({0, 0});
    rig.RunSeconds(1.9);
    EXPECT_TRUE(refQuieta);
    EXPECT_TRUE(rig.RunUntil([&] { return !refQuieta; }, 0.2));

    // Kept rolling slowly round the back of the field, never at rest: gone at 8 s.
    Ctrl_BolaCamellos* rueda = rig.ShootAt(1, 0);
    engine::Ref<Ctrl_BolaCamellos> refRueda(*rueda);
    const float vidaMax = rueda->tVidaMax;
    body = rueda->GetComponent<engine::Rigidbody2D>();
    body->SetPosition({-4.3f, -8.6f});
    int frames = 0;
    rig.RunUntil(
        [&] {
            if (!refRueda) return true;
            const float t = static_cast<float>(frames++) / 15;
            body->SetVelocity({0.4f * std::cos(t), 0.4f * std::sin(t)});
            return false;
        },
        9);
    EXPECT_NEAR(frames * CamelsRig::kFrame, vidaMax, 0.1);
    EXPECT_FALSE(refRueda);
}

TEST_F(CamelsFaultsTest, TheBallsAndObjectsStayBoundedOverALongRun) {
    ASSERT_TRUE(rig.Start(ModoJuego::Solo));
    for (int iJugador : {1, 2}) rig.camello(iJugador).puntosMax = 100000;
    const auto objetos = [] { return static_cast<int>(engine::SceneManager::GetActiveScene().objects().size()); };
    int maxBolas = 0, maxPrimero = 0, maxUltimo = 0;
    constexpr int kSegundos = 300;
    for (int segundo = 0; segundo < kSegundos; ++segundo) {
        for (int frame = 0; frame < 30; ++frame) {
            if (frame % 6 == 0) rig.TouchDown(1, CamelsRig::EnMitad(1));  // the human fires whenever a ball is in
            if (frame % 6 == 1) rig.TouchUp(1);
            rig.RunFrames(1);
            maxBolas = std::max(maxBolas, game().bolasEnJuego());
        }
        int& pico = segundo < 100 ? maxPrimero : maxUltimo;
        pico = std::max(pico, objetos());
    }
    std::printf(
        "[ figures  ] %d s of constant fire: at most %d balls; at most %d objects in the first 100 s, %d in "
        "the last 200 s\n",
        kSegundos, maxBolas, maxPrimero, maxUltimo);
    ASSERT_TRUE(game().iniciado());
    // Each player fires at most 3 balls a refill, and a ball lasts at most 8 s plus its 1.4 s sink.
    EXPECT_LE(maxBolas, 2 * 3 * 2);
    EXPECT_LE(maxUltimo, maxPrimero + 10);
}

// Both camels less than a frame's walk (1/6 of a point) from the finish, so both arrive in the next frame.
struct Llegada {
    const char* caso;
    float andadoAbajo, andadoArriba;
    int primeroEnCompletar;  // 1 or 2: whose points reached the finish first; 0: in the same frame
    int ganador;             // -1: a draw
};

class CamelsArrivalTest : public CamelsFaultsTest, public ::testing::WithParamInterface<Llegada> {};

TEST_P(CamelsArrivalTest, TheCamelThatNeededLessOfTheFrameWinsThenTheOneWhosePointsCameFirst) {
    const Llegada& llegada = GetParam();
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    Ctrl_Camello& abajo = rig.camello(1);
    Ctrl_Camello& arriba = rig.camello(2);
    for (Ctrl_Camello* camello : {&abajo, &arriba}) {
        camello->puntosAct = 40;
        camello->puntosActObj = 40;
    }
    if (llegada.primeroEnCompletar == 0) {
        abajo.AddPuntos(10);
        arriba.AddPuntos(10);
    } else {
        (llegada.primeroEnCompletar == 1 ? abajo : arriba).AddPuntos(10);
        rig.RunFrames(1);
        (llegada.primeroEnCompletar == 1 ? arriba : abajo).AddPuntos(10);
    }
    // Where each stands before the frame in which both reach the finish.
    abajo.puntosAct = llegada.andadoAbajo;
    arriba.puntosAct = llegada.andadoArriba;
    rig.RunFrames(1);
    ASSERT_TRUE(abajo.llegado());
    ASSERT_TRUE(arriba.llegado());
    EXPECT_TRUE(game().terminado());
    EXPECT_EQ(game().ganador(), llegada.ganador);
    ASSERT_TRUE(rig.RunUntilEndWindow(2));
    EXPECT_EQ(game().ventanaFin->desenlace == Desenlace::Empate, llegada.ganador == -1);
    if (llegada.ganador > 0) {
        EXPECT_EQ(game().ventanaFin->puntosP1, llegada.ganador == 1 ? 1 : 0);
        EXPECT_EQ(game().ventanaFin->puntosP2, llegada.ganador == 2 ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SameFrame, CamelsArrivalTest,
                         ::testing::Values(Llegada{"BottomNearer", 49.95f, 49.9f, 2, 1},
                                           Llegada{"TopNearer", 49.9f, 49.95f, 1, 2},
                                           Llegada{"LevelBottomFirst", 49.9f, 49.9f, 1, 1},
                                           Llegada{"LevelTopFirst", 49.9f, 49.9f, 2, 2},
                                           Llegada{"LevelTogether", 49.9f, 49.9f, 0, -1}),
                         [](const auto& test) { return std::string(test.param.caso); });

TEST_F(CamelsFaultsTest, PointsBelowZeroCountAsNone) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    Ctrl_Camello& camello = rig.camello(1);
    camello.AddPuntos(3);
    camello.AddPuntos(-5);
    EXPECT_EQ(camello.puntosActObj, 3);
    rig.RunSeconds(1);
    EXPECT_FLOAT_EQ(camello.puntosAct, 3);
    camello.AddPuntos(2);
    rig.RunSeconds(1);
    EXPECT_FLOAT_EQ(camello.puntosAct, 5);

    // A hole set up with points below zero scores none.
    engine::GameObject* hoyo = nullptr;
    {
        engine::Engine::BuildScope scope(rig.engine());
        hoyo = &engine::SceneManager::GetActiveScene().CreateObject("AgujeroMalo");
        hoyo->AddComponent<Ctrl_AgujeroCamellos>().puntos = -3;
    }
    EXPECT_EQ(hoyo->GetComponent<Ctrl_AgujeroCamellos>()->puntos, 0);
}

TEST(CamelsLongFrameTest, ALongFrameNeverCarriesTheArrowPastItsBounds) {
    FrameRigOptions options;
    options.frameSeconds = 0.3;  // 36 degrees a frame
    CamelsRig rig(options);
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    float mayor = 0;
    for (int frame = 0; frame < 40; ++frame) {
        rig.RunFrames(1);
        for (int iJugador : {1, 2}) {
            const Ctrl_LanzadorCamellos& lanzador = rig.lanzador(iJugador);
            float z = lanzador.goFlecha->transform().localEulerAngles().z;
            if (z > 180) z -= 360;
            EXPECT_LE(std::abs(z), lanzador.anguloMax + 1e-3f);
            mayor = std::max(mayor, std::abs(z));
        }
    }
    EXPECT_NEAR(mayor, 60, 1e-3);  // it does reach its bounds, and turns there
}

}  // namespace
}  // namespace duo
