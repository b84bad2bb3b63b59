// The faults the rules of the game left open, each with the behaviour built instead: the developer key,
// stale and stray drags, a release behind the pause window, the cap on extra time, what the hoop counts,
// the next ball after the end and after a lost ball, balls that leave or come to rest.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/line_renderer.hpp"
#include "games/basketball/basket_test_rig.hpp"
#include "games/basketball/ctrl_sensor_canasta.hpp"

namespace duo {
namespace {

using testing::BasketRig;

class BasketFaultsTest : public ::testing::Test {
protected:
    // Throws the bottom court's waiting ball with a drag and runs until its next ball waits.
    void TirarYEsperar() {
        rig.Tirar(2, {2, 5});
        ASSERT_TRUE(rig.EsperarPelota(2, 2));
    }

    BasketRig rig;
};

#ifndef NDEBUG
TEST_F(BasketFaultsTest, TheDeveloperKeyGivesABallOnlyToACourtAPersonPlaysThatHasNoneWaiting) {
    ASSERT_TRUE(rig.Start(ModoJuego::Solo));
    const Ctrl_PelotaBasket* esperando = rig.campo(2).pelota.get();
    rig.PressKey(engine::KeyCode::B);
    EXPECT_EQ(rig.campo(2).pelota.get(), esperando);  // one was waiting: nothing
    EXPECT_EQ(rig.campo(2).pelotas().size(), 1u);

    rig.Tirar(2, {2, 5});
    ASSERT_FALSE(rig.Esperando(2));
    const std::size_t cpuAntes = rig.campo(1).pelotas().size();
    rig.PressKey(engine::KeyCode::B);
    EXPECT_TRUE(rig.Esperando(2));                       // a new one at once
    EXPECT_EQ(rig.campo(1).pelotas().size(), cpuAntes);  // never one for the computer
    rig.RunSeconds(2);                                   // past the throw's own timer: still the one waiting ball
    EXPECT_TRUE(rig.Esperando(2));
    int esperandoAbajo = 0;
    for (const Ctrl_PelotaBasket* ball : rig.campo(2).pelotas()) esperandoAbajo += !ball->lanzada();
    EXPECT_EQ(esperandoAbajo, 1);
}
#endif

TEST_F(BasketFaultsTest, ADragFromTheBandRoundTheCentreLineOrATapLeavesTheBallWaitingAndThrowsNoStaleShot) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    TirarYEsperar();  // a shot the court could remember
    Ctrl_PelotaBasket& pelota = rig.pelota(2);
    rig.Arrastrar({540, 900}, {640, 700});  // down in the band round the centre line
    EXPECT_FALSE(pelota.lanzada());
    EXPECT_FALSE(rig.campo(2).dragging);
    rig.Arrastrar({300, 300}, {310, 315});  // a tap with a little slip
    EXPECT_FALSE(pelota.lanzada());
    EXPECT_FALSE(pelota.lineR->gameObject().activeSelf());
    EXPECT_EQ(rig.campo(2).tirosLanzados(), 1);
    rig.Arrastrar({300, 300}, {360, 420});  // a real drag still throws, its own way
    ASSERT_TRUE(pelota.lanzada());
    EXPECT_NEAR(pelota.body->velocity().x, 60 * 0.02f, 1e-3f);
}

TEST_F(BasketFaultsTest, ASecondFingerInTheHalfNeitherSteersNorEndsTheFirstOnesShot) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    Ctrl_PelotaBasket& pelota = rig.pelota(2);
    rig.Apuntar({300, 250}, {400, 500}, 1, 1);
    rig.Apuntar({800, 300}, {600, 700}, 2, 1);
    rig.Soltar(2);
    EXPECT_FALSE(pelota.lanzada());
    EXPECT_TRUE(rig.campo(2).dragging);
    rig.Soltar(1);
    ASSERT_TRUE(pelota.lanzada());
    EXPECT_NEAR(pelota.body->velocity().x, 100 * 0.02f, 1e-3f);
}

TEST_F(BasketFaultsTest, APauseDropsADragUnderWaySoAReleaseBehindTheWindowThrowsNothing) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    Ctrl_PelotaBasket& pelota = rig.pelota(2);
    rig.Apuntar({300, 250}, {400, 500}, 1, 1);
    ASSERT_TRUE(rig.campo(2).dragging);
    rig.Pause();
    EXPECT_FALSE(rig.campo(2).dragging);
    EXPECT_FALSE(pelota.lineR->gameObject().activeSelf());
    rig.TouchUp(1);
    rig.RunFrames(2);
    rig.Pause();
    rig.RunFrames(2);
    EXPECT_FALSE(pelota.lanzada());
    EXPECT_TRUE(rig.Esperando(2));
    rig.Arrastrar({300, 300}, {360, 420});
    EXPECT_TRUE(pelota.lanzada());
}

TEST_F(BasketFaultsTest, ExtraTimeIsCappedAndTwoIdlePlayersEndInADraw) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    ASSERT_TRUE(rig.RunUntil([&] { return rig.game().tiempoTerminado(); }, 91));
    const float alEmpezar = engine::Time::time();
    EXPECT_EQ(rig.TextOf("RelojAbajo"), "00:29");
    ASSERT_TRUE(rig.RunUntilOver(rig.game().tProrrogaMax + 1));
    EXPECT_NEAR(engine::Time::time() - alEmpezar, rig.game().tProrrogaMax, 0.05);
    ASSERT_TRUE(rig.RunUntilEndWindow(2));
    EXPECT_EQ(rig.game().ventanaFin->desenlace, Desenlace::Empate);
    EXPECT_EQ(rig.game().ventanaFin->DumpSection()["crown"], 0);
}

TEST_F(BasketFaultsTest, TheHoopCountsOnlyItsOwnCourtsBallsAndOnlyFallingIntoIt) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    // Up through the hoop and back down through it: no basket.
    Ctrl_PelotaBasket& pelota = rig.pelota(2);
    rig.Colocar(2, basket::kAro - glm::vec2(0, 0.6f));
    pelota.RealizarTiro({0, 3.5f});
    rig.RunSeconds(1.5);
    EXPECT_TRUE(pelota.subioPorElAro);
    EXPECT_EQ(rig.campo(2).canastas(), 0);
    EXPECT_EQ(rig.Puntos(2), 0);

    // The other court's ball, dropping through this hoop's mouth: nothing.
    Ctrl_SensorCanasta& aro = *rig.campo(2).sensor;
    ASSERT_TRUE(rig.EsperarPelota(1));
    Ctrl_PelotaBasket& ajena = rig.pelota(1);
    const glm::vec2 boca(aro.transform().position());
    ASSERT_TRUE(aro.Cruza(boca + glm::vec2(0, 0.1f), boca - glm::vec2(0, 0.1f)));
    aro.Comprobar(ajena, boca + glm::vec2(0, 0.1f), boca - glm::vec2(0, 0.1f));
    EXPECT_FALSE(ajena.encestado);
    EXPECT_EQ(rig.Puntos(1) + rig.Puntos(2), 0);
    // A ball of its own, the same move: a basket. Moves that miss the mouth or go up: none.
    EXPECT_FALSE(aro.Cruza(boca - glm::vec2(0, 0.1f), boca + glm::vec2(0, 0.1f)));
    EXPECT_FALSE(aro.Cruza(boca + glm::vec2(0.4f, 0.1f), boca + glm::vec2(0.4f, -0.1f)));
    EXPECT_TRUE(aro.Cruza(boca + glm::vec2(-0.3f, 2), boca + glm::vec2(0.3f, -2)));  // fast, one step
}

TEST_F(BasketFaultsTest, AfterTheEndNoBallComesNoAimStartsAndNothingMoves) {
    ASSERT_TRUE(rig.Start(ModoJuego::Solo));
    rig.Tirar(2, {2, 5});
    Ctrl_PelotaBasket& enVuelo = rig.pelota(2);
    ASSERT_TRUE(enVuelo.lanzada());
    ASSERT_TRUE(rig.campo(1).pelotaEnEspera());
    Ctrl_PelotaBasket& delCpu = rig.pelota(1);
    rig.game().TerminarPartida(false);
    const glm::vec2 quieta = enVuelo.posicion();
    rig.RunSeconds(3);
    EXPECT_FALSE(rig.Esperando(2));
    EXPECT_FALSE(delCpu.lanzada());
    EXPECT_FALSE(rig.game().cpuBasket->tirando());
    EXPECT_EQ(enVuelo.posicion(), quieta);
    EXPECT_EQ(rig.Puntos(1) + rig.Puntos(2), 0);
    EXPECT_TRUE(rig.EndWindowShowing());
}

TEST_F(BasketFaultsTest, TheCourtGetsItsNextBallEvenWhenTheThrownOneIsGoneAtOnce) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    rig.Tirar(2, {2, 5});
    engine::Destroy(rig.pelota(2).gameObject());
    rig.RunFrames(1);
    EXPECT_TRUE(rig.EsperarPelota(2, rig.campo(2).tEntrePelotas));
}

TEST_F(BasketFaultsTest, ABallThatLeavesTheCourtIsRemovedAsAMissAndOneAtRestIsRemovedWithNone) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    ASSERT_TRUE(rig.Encestar(2));
    ASSERT_TRUE(rig.EsperarPelota(2));
    Ctrl_PelotaBasket* fuera = &rig.pelota(2);
    engine::Ref<Ctrl_PelotaBasket> ref(fuera);
    fuera->RealizarTiro({0, 12});  // far over the centre line
    ASSERT_TRUE(rig.RunUntil([&] { return !ref; }, 1.5));
    EXPECT_EQ(rig.campo(2).canastasSeguidas, 0);

    ASSERT_TRUE(rig.Encestar(2));
    ASSERT_TRUE(rig.EsperarPelota(2));
    Ctrl_PelotaBasket& quieta = rig.pelota(2);
    engine::Ref<Ctrl_PelotaBasket> refQuieta(quieta);
    quieta.RealizarTiro({0, 0});
    quieta.body->SetGravityScale(0);  // caught up there, as on the rim
    rig.RunSeconds(quieta.tReposoMax - 0.1);
    EXPECT_TRUE(refQuieta);
    rig.RunSeconds(0.2);
    EXPECT_FALSE(refQuieta);
    EXPECT_EQ(rig.campo(2).canastasSeguidas, 1);
}

}  // namespace
}  // namespace duo
