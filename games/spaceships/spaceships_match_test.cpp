// The match: the waves, the end, and what the match leaves behind over a long run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/core/time.hpp"
#include "games/spaceships/spaceships_test_rig.hpp"
#include "match/ctrl_pausa.hpp"

namespace duo {
namespace {

using glm::vec2;
using testing::NavesRig;

constexpr double kMinuto = 60;

// The fixture gives each test its own rig. Tests steer the match by writing fields of the game and
// the ships directly, then run frames so that the game reacts to them.
class NavesMatchTest : public ::testing::Test {
protected:
    // It returns void because ASSERT_TRUE can only be used in a function that does. A test may
    // call it again on the same rig to play another match.
    void Start(ModoJuego modo = ModoJuego::MultiLocal) {
        rig.Play(modo);
        ASSERT_TRUE(rig.RunUntilRunning());
    }
    // Ships that never run out of energy, so a match runs as long as a test wants.
    void Inagotables() {
        // This refills the energy but does not stop losses, so a long run has to call it before
        // every frame.
        for (int n : {1, 2}) rig.nave(n).energiaAct = rig.nave(n).energiaMax;
    }
    vec2 Velocidad(const Ctrl_Asteroide3D* roca) { return roca->GetComponent<engine::Rigidbody2D>()->velocity(); }

    NavesRig rig;
};

TEST_F(NavesMatchTest, TheFirstWaveIsOnePairFromTheSpawnPointOneAtEachShipAtOneSpeedAndSize) {
    Start();
    rig.RunFrames(1);
    const auto rocas = rig.asteroides();
    ASSERT_EQ(rocas.size(), 2u);
    // rondaAct already names the next wave, so it reads 2 once wave 1 is out. The maximum of 1
    // counts pairs, which is why two asteroids are expected.
    EXPECT_EQ(rig.game().rondaAct, 2);
    EXPECT_EQ(rig.game().numMaxAsteroides, 1);
    const vec2 a = Velocidad(rocas[0]), b = Velocidad(rocas[1]);
    EXPECT_NEAR(glm::length(a), glm::length(b), 1e-5f);
    EXPECT_GE(glm::length(a), 2 - 1e-5f);
    EXPECT_LE(glm::length(a), 5 + 1e-5f);
    for (const auto* roca : rocas) {
        EXPECT_NEAR(roca->transform().position().x, 0, 1e-5f);  // straight out of the spawn point
        EXPECT_NEAR(Velocidad(roca).x, 0, 1e-5f);
        EXPECT_EQ(roca->transform().localScale(), rocas[0]->transform().localScale());
    }
    // The order of the two asteroids in the list is not relied on: the smaller y velocity must be
    // negative and the larger one positive.
    EXPECT_LT(std::min(a.y, b.y), 0);  // one goes down to ship 2, the other up to ship 1
    EXPECT_GT(std::max(a.y, b.y), 0);
    const float s = rocas[0]->transform().localScale().x;
    EXPECT_GE(s, 0.8f);
    EXPECT_LE(s, 1.2f);
}

// What one wave looked like as it was made.
struct Ronda {
    // ronda is the wave's number, maximo the most pairs it was allowed and pares the pairs it had.
    // acelerador is the value read just before the frame that made the wave.
    int ronda, maximo, pares;
    float acelerador;
};

// Plays two minutes frame by frame and records a wave whenever rondaAct changes, then checks the
// whole list against the rule for the number of pairs and the growth of the speed factor.
TEST_F(NavesMatchTest, WavesGrowInPairsAndSpeedAsTheTableSaysAndTheSpeedStopsGrowingAtThree) {
    Start();
    std::vector<Ronda> rondas;
    int vista = rig.game().rondaAct;  // the next wave (the first came with the countdown's end)
    // Growing by 1% a wave, 2.5 needs 19 steps to pass 3 (2.5 x 1.01^18 is about 2.99, 2.5 x
    // 1.01^19 about 3.02), so the more than 40 waves asked for below go well beyond the cap.
    rig.game().acelerador = 2.5f;     // the cap comes after about twenty waves
    for (double t = 0; t < 2 * kMinuto; t += 1.0 / 30) {
        Inagotables();
        // Read before the frame runs, since making a wave also raises the factor for the next one.
        const float acelerador = rig.game().acelerador;
        rig.RunFrames(1);
        if (rig.game().rondaAct != vista) {
            // vista still holds the old rondaAct here, which is the number of the wave just made.
            rondas.push_back({vista, rig.game().numMaxAsteroides, rig.game().numAsteroides, acelerador});
            vista = rig.game().rondaAct;
        }
        for (const Ctrl_Asteroide3D* roca : rig.asteroides())  // nothing gets past a ship
            ASSERT_LT(std::abs(roca->transform().position().y), naves::kDistanciaNave) << "wave " << vista;
    }
    ASSERT_GT(rondas.size(), 40u);
    for (const Ronda& r : rondas) {
        SCOPED_TRACE(r.ronda);
        // The division is of integers: wave 2 allows 1 pair, wave 3 allows 2, wave 6 allows 3, and
        // from wave 9 on the limit stays at 4.
        EXPECT_EQ(r.maximo, std::min(4, r.ronda / 3 + 1));
        EXPECT_GE(r.pares, 1);
        EXPECT_LE(r.pares, r.maximo);
    }
    // The first recorded wave used the 2.5 set above, so the second shows exactly one step of
    // growth, 2.525.
    EXPECT_NEAR(rondas[1].acelerador, 2.5f * 1.01f, 1e-4f);
    EXPECT_EQ(rondas.back().acelerador, 3);
}

TEST_F(NavesMatchTest, AShipDestroyedEndsTheMatchOnceItsPlayerLosingAndTheEndWindowOpensOneAndAHalfSecondsLater) {
    struct Caso {
        int destruida;
        int arriba, abajo;
    };
    // Ship 1 is the upper one, so its destruction gives the point to the lower player, and the
    // other way round.
    for (const Caso c : {Caso{1, 0, 1}, Caso{2, 1, 0}}) {
        SCOPED_TRACE(c.destruida);
        Start();
        rig.nave(c.destruida).energiaAct = -0.01f;
        rig.RunFrames(1);
        ASSERT_TRUE(rig.game().terminado());
        EXPECT_EQ(rig.game().PuntosArriba(), c.arriba);
        EXPECT_EQ(rig.game().PuntosAbajo(), c.abajo);
        // 3 - n turns ship 1 into ship 2 and ship 2 into ship 1.
        rig.nave(3 - c.destruida).energiaAct = -1;  // the other ship too, later: nothing changes
        rig.RunFrames(1);
        EXPECT_FALSE(rig.nave(3 - c.destruida).destruida());
        EXPECT_EQ(rig.game().PuntosArriba(), c.arriba);
        // The two waits bracket the delay: no window within 1.4 s, but one within the next 0.2 s.
        EXPECT_FALSE(rig.RunUntilEndWindow(1.4));
        EXPECT_TRUE(rig.RunUntilEndWindow(0.2));
        // The window's numbering runs against the ships': puntosP2 holds the upper player's
        // points, though the upper ship is number 1.
        EXPECT_EQ(rig.game().ventanaFin->puntosP2, c.arriba);
        EXPECT_EQ(rig.game().ventanaFin->puntosP1, c.abajo);
    }
}

TEST_F(NavesMatchTest, WhenBothShipsFallBelowZeroInOneFrameOnlyTheFirstEndsTheMatch) {
    Start();
    rig.nave(1).energiaAct = rig.nave(2).energiaAct = -0.5f;
    rig.RunFrames(1);
    ASSERT_TRUE(rig.game().terminado());
    // Exactly one ship must be destroyed, but the test leaves open which one, as that depends on
    // the order in which they are updated.
    EXPECT_NE(rig.nave(1).destruida(), rig.nave(2).destruida());
    EXPECT_EQ(rig.game().PuntosArriba() + rig.game().PuntosAbajo(), 1);
}

TEST_F(NavesMatchTest, AfterTheEndNoWaveComesAndAsteroidsPassTheShipsAndAreRemovedOffTheScreen) {
    Start();
    rig.nave(2).energiaAct = -1;
    rig.RunFrames(1);
    ASSERT_TRUE(rig.game().terminado());
    const int ronda = rig.game().rondaAct;
    const float energia = rig.nave(1).energiaAct;
    // Starting at y = 3 with speed 5, the asteroid is near y = 8 after 1 s, past the ship at 6.6
    // but inside the limit of 10.3. After 0.6 s more it would be near 11, so it must be gone, and
    // the Ref then tests false.
    const engine::Ref<Ctrl_Asteroide3D> roca(rig.Lanzar(1, {0, 3}, 5));
    rig.RunSeconds(1);
    ASSERT_TRUE(roca);
    EXPECT_GT(roca->transform().position().y, naves::kDistanciaNave);  // through the ship
    EXPECT_EQ(rig.nave(1).energiaAct, energia);
    rig.RunSeconds(0.6);
    EXPECT_FALSE(roca);
    rig.RunSeconds(20);
    EXPECT_EQ(rig.game().rondaAct, ronda);
    EXPECT_TRUE(rig.asteroides().empty());
}

// If the wave timer ran on during the five minutes, the waves owed would all come out on resuming.
// The bounds on asteroids and on rondaAct over the next three seconds would catch that.
TEST_F(NavesMatchTest, APauseHoldsTheWavesAndResumingBringsNoFlood) {
    Start();
    rig.RunSeconds(3);
    rig.PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(rig.game().pausado());
    const int ronda = rig.game().rondaAct;
    const std::size_t enVuelo = rig.asteroides().size();
    rig.RunSeconds(5 * kMinuto);
    EXPECT_EQ(rig.game().rondaAct, ronda);
    EXPECT_EQ(rig.asteroides().size(), enVuelo);
    rig.PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(rig.game().iniciado());
    std::size_t masQue = 0;
    for (double t = 0; t < 3; t += 1.0 / 30) {
        rig.RunFrames(1);
        masQue = std::max(masQue, rig.asteroides().size());
    }
    EXPECT_LE(masQue, enVuelo + 8);  // a wave is at most four pairs
    EXPECT_LE(rig.game().rondaAct, ronda + 2);
}

// Ten minutes: play, a five-minute pause, more play until a ship falls, and two minutes under the end
// window. The engine's live components must not grow with time.
TEST_F(NavesMatchTest, ObjectsStayBoundedOverTenMinutesWithALongPauseAndTheEndWindow) {
    Start();
    std::size_t maximo = 0;
    // Runs the given time in steps of 1/30 s, calling cadaFrame before each frame and sampling the
    // component count after it. maximo is shared by all the calls, so it also covers the pause and
    // the end window.
    const auto jugar = [&](double segundos, const std::function<void()>& cadaFrame) {
        for (double t = 0; t < segundos; t += 1.0 / 30) {
            cadaFrame();
            rig.RunFrames(1);
            maximo = std::max(maximo, rig.engine().liveComponentCount());
        }
    };
    const std::size_t alEmpezar = rig.engine().liveComponentCount();
    jugar(2 * kMinuto, [&] { Inagotables(); });
    rig.PressKey(engine::KeyCode::Escape);
    // Taken after the pause has begun, so whatever the pause itself creates is part of the figure
    // that must hold.
    const std::size_t alPausar = rig.engine().liveComponentCount();
    jugar(5 * kMinuto, [] {});
    EXPECT_EQ(rig.engine().liveComponentCount(), alPausar);
    rig.PressKey(engine::KeyCode::Escape);
    jugar(kMinuto - 10, [&] { Inagotables(); });
    rig.nave(2).energiaAct = 0.5f;  // the next hit ends it
    // Ten seconds leave time for an asteroid to hit and for the end window's delay of a second and
    // a half.
    jugar(10, [] {});
    ASSERT_TRUE(rig.EndWindowShowing());
    const std::size_t alTerminar = rig.engine().liveComponentCount();
    jugar(2 * kMinuto, [] {});
    std::printf(
        "[ figures  ] live components: %zu at the start, %zu at most in play, %zu at the end window, "
        "%zu two minutes later; %d waves\n",
        alEmpezar, maximo, alTerminar, rig.engine().liveComponentCount(), rig.game().rondaAct - 1);
    EXPECT_LT(maximo, alEmpezar + 300);
    // The count may fall after the end, as the last asteroids and effects go, but it must not
    // rise.
    EXPECT_LE(rig.engine().liveComponentCount(), alTerminar);
    EXPECT_TRUE(rig.asteroides().empty());
}

}  // namespace
}  // namespace duo
