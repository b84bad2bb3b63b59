// The paddle and the ball objects: swings, the hitting window, the keys, the shadow.
#include <gtest/gtest.h>

#include "games/pingpong/pingpong_test_support.hpp"

namespace duo {
namespace {

using namespace pingpong::testing;

// A MultiLocal match under way, with the top player's serve on its way to the bottom player.
class PingPongServedTest : public ::testing::Test {
protected:
    void SetUp() override {
        Abrir(rig, ModoJuego::MultiLocal);
        EsperarInicio(rig);
        game = &Game(rig);
        ASSERT_TRUE(EsArriba(game->posPelotaAct));
        rig.Press(BotonPara(game->posPelotaAct));
        rig.RunSeconds(0.2);
        ASSERT_TRUE(EnVuelo(*game));
        ASSERT_FALSE(EsArriba(game->posPelotaAct));
    }

    void EsperarAlcance() {
        for (int frame = 0; frame < 90 && DistanciaAlDestino(*game) > Jugador::kAlcance; ++frame) rig.RunFrames(1);
    }

    PingPongRig rig{ConSemilla(SemillaConSaque(true, ModoJuego::MultiLocal))};
    Ctrl_GamePingPong* game = nullptr;
};

TEST_F(PingPongServedTest, AnEarlySwingMissesAndThePlayerMaySwingAgainOnceItEnds) {
    const posPelota destino = game->posPelotaAct;
    rig.Press(BotonPara(destino));  // the window is not open yet
    rig.RunSeconds(0.3);
    EXPECT_EQ(GolpesDelPeloteo(*game), 1) << "the early swing missed";
    EXPECT_TRUE(game->palaAbajo->quieto) << "the swing has ended";
    EsperarAlcance();
    rig.Press(BotonPara(destino));
    rig.RunSeconds(0.2);
    EXPECT_EQ(GolpesDelPeloteo(*game), 2) << "the second swing, in time, returned the ball";
    EXPECT_TRUE(EsArriba(game->posPelotaAct));
}

TEST_F(PingPongServedTest, APressDuringASwingIsDropped) {
    const posPelota destino = game->posPelotaAct;
    const posPelota otro = destino == posPelota::abajoIzq ? posPelota::abajoDer : posPelota::abajoIzq;
    EsperarAlcance();
    rig.Press(BotonPara(otro));     // the wrong side, in the window
    rig.Press(BotonPara(destino));  // too late to change: the first swing is still under way
    EXPECT_EQ(game->palaAbajo->posicion, otro);
    rig.RunSeconds(2.5);
    EXPECT_EQ(game->PuntosArriba(), 1) << "the wrong side missed, and the top player scored";
    EXPECT_EQ(GolpesDelPeloteo(*game), 0);
}

// A ball object that was returned with its window open comes back into play, later, as the start of a
// stroke from the same place. A swing that meets it in the frame before its flight has begun must miss.
// Two runs of one seed replay each other exactly; the second adds a press timed for that frame.
TEST(PingPongBallTest, ABallJustStruckCannotBeHitBackAtOnce) {
    struct Peloteo {
        int frameGolpe3 = -1;  // frames until the third stroke of the first rally was struck
        posPelota destino3 = posPelota::arribaIzq;
        bool mismoObjeto = false;  // the third stroke left from the serve's ball object
        int golpesTrasGolpe3 = 0;  // strokes 0.3 s after the third
    };
    const auto jugar = [](unsigned seed, int framePulsar, posPelota lado) {
        Peloteo peloteo;
        PingPongRig rig(ConSemilla(seed));
        Abrir(rig, ModoJuego::MultiLocal);
        EsperarInicio(rig);
        Ctrl_GamePingPong& game = Game(rig);
        Jugador abajo(false, 1), arriba(true, 2);
        engine::GameObject* saque = nullptr;
        for (int frame = 0; frame < 150; ++frame) {
            if (frame == framePulsar) rig.TouchDown(3, rig.FindElement(BotonPara(lado))->ScreenCenter());
            if (frame == framePulsar + 1) rig.TouchUp(3);
            abajo.Paso(rig);
            arriba.Paso(rig);
            rig.RunFrames(1);
            if (!saque && !game.saquePendiente()) saque = game.goPelotaAct.get();
            if (peloteo.frameGolpe3 < 0 && GolpesDelPeloteo(game) == 3) {
                peloteo.frameGolpe3 = frame;
                peloteo.destino3 = game.posPelotaAct;
                peloteo.mismoObjeto = game.goPelotaAct.get() == saque;
                rig.RunSeconds(0.3);
                peloteo.golpesTrasGolpe3 = GolpesDelPeloteo(game);
                break;
            }
        }
        return peloteo;
    };
    int probados = 0;
    for (unsigned seed = 1; seed < 40 && probados < 2; ++seed) {
        const Peloteo libre = jugar(seed, -1, posPelota::abajoIzq);
        if (!libre.mismoObjeto || libre.frameGolpe3 < 0) continue;
        ++probados;
        // Presses the side the third stroke flies to, 1 to 4 frames before it is struck.
        for (int antes = 1; antes <= 4; ++antes) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", " << antes << " frames before");
            EXPECT_EQ(jugar(seed, libre.frameGolpe3 - antes, libre.destino3).golpesTrasGolpe3, 3);
        }
    }
    EXPECT_EQ(probados, 2);
}

TEST(PingPongPaddleTest, OnlyTheBottomPaddleAnswersTheArrowKeys) {
    for (ModoJuego modo : {ModoJuego::Solo, ModoJuego::MultiLocal}) {
        SCOPED_TRACE(static_cast<int>(modo));
        PingPongRig rig;
        Abrir(rig, modo);
        EsperarInicio(rig);
        Ctrl_GamePingPong& game = Game(rig);
        for (auto [tecla, lado] : {std::pair{engine::KeyCode::LeftArrow, posPelota::abajoIzq},
                                   std::pair{engine::KeyCode::RightArrow, posPelota::abajoDer}}) {
            rig.PressKey(tecla);
            EXPECT_FALSE(game.palaAbajo->quieto);
            EXPECT_EQ(game.palaAbajo->posicion, lado);
            EXPECT_TRUE(game.palaArriba->quieto) << "the top paddle has no keys";
            rig.RunSeconds(0.4);
            const glm::vec3 stand = (lado == posPelota::abajoIzq ? game.palaAbajo->vPosIzq : game.palaAbajo->vPosDer)
                                        ->transform()
                                        .localPosition();
            EXPECT_EQ(game.palaAbajo->transform().localPosition(), stand) << "the paddle went to that stand";
        }
    }
}

TEST(PingPongBallTest, TheBallGrowsWithItsHeightAndItsShadowSlidesAway) {
    PingPongRig rig;
    Abrir(rig, ModoJuego::MultiLocal);
    auto* pelota = Game(rig).goPelotaAct->GetComponent<Ctrl_PelotaPingPong>();
    struct Caso {
        float altura, escala, desplazamiento;
    };
    for (const Caso caso : {Caso{0, 1, 0}, Caso{5, 1.25f, 50}}) {
        pelota->fAltura = caso.altura;
        pelota->ActualizarSombra();
        EXPECT_FLOAT_EQ(pelota->imgBola->transform().localScale().x, caso.escala);
        const glm::vec2 offset = pelota->imgSombra->ScreenCenter() - pelota->imgBola->ScreenCenter();
        EXPECT_NEAR(offset.x, caso.desplazamiento, 1e-3f);
        EXPECT_NEAR(offset.y, -caso.desplazamiento, 1e-3f);
    }
}

}  // namespace
}  // namespace duo
