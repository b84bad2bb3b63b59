// The rules of a Camels match, played through the real scene: shots and refills, touches and halves,
// holes, the sink and the walk, the drain, the bumpers, the finish, the pause, and the computer's volleys.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/anim/animator.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/ui/text.hpp"
#include "games/camels/camels_layout.hpp"
#include "games/camels/camels_test_rig.hpp"
#include "match/banner.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"

namespace duo {
namespace {

using testing::CamelsRig;

// GoogleTest builds a new fixture, and so a new rig and match, for each test. What one test
// changes in a launcher or a camel therefore never reaches the next.
class CamelsMatchTest : public ::testing::Test {
protected:
    Ctrl_GameCamellos& game() { return rig.game(); }

    CamelsRig rig;
};

TEST_F(CamelsMatchTest, ATapWithNoBallLeftDoesNothingAndARefillRestoresExactlyThree) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    // Waiting for a refill first means that the taps below spend a known stock of three.
    ASSERT_TRUE(rig.RunUntilRefill(1));
    for (int i = 0; i < 3; ++i) rig.Tap(1);
    EXPECT_EQ(rig.lanzador(1).numTiros, 0);
    EXPECT_EQ(rig.BolasDe(1), 3);
    rig.Tap(1);
    // The ball count is checked as well as the stock: still three, so the fourth tap put no extra
    // ball on the table.
    EXPECT_EQ(rig.BolasDe(1), 3);
    ASSERT_TRUE(rig.RunUntilRefill(1));
    EXPECT_EQ(rig.lanzador(1).numTiros, 3);
    rig.Tap(1);  // one of three used: the next refill still gives three, not four
    ASSERT_TRUE(rig.RunUntilRefill(1));
    EXPECT_EQ(rig.lanzador(1).numTiros, 3);
    // Both launchers refill in step, so their last refill times may differ by 0.05 s at most.
    EXPECT_NEAR(rig.lanzador(1).tUltimaRecarga - rig.lanzador(2).tUltimaRecarga, 0, 0.05);
}

TEST_F(CamelsMatchTest, OnlyATouchThatBeginsInTheHalfShootsAndAHeldFingerShootsOnce) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    ASSERT_TRUE(rig.RunUntilRefill(1));
    rig.Tap(2);
    EXPECT_EQ(rig.lanzador(1).numTiros, 3);
    EXPECT_EQ(rig.lanzador(2).numTiros, 2);
    // One long touch: down for 1 s, moved to another point, then held for another 0.5 s before it
    // lifts. The stock falls from 3 to 2, so neither the holding nor the move counts as a new
    // shot.
    rig.TouchDown(1, CamelsRig::EnMitad(1));
    rig.RunSeconds(1);
    rig.TouchMove(1, {540, 300});
    rig.RunSeconds(0.5);
    rig.TouchUp(1);
    rig.RunFrames(1);
    EXPECT_EQ(rig.lanzador(1).numTiros, 2);
    rig.Press("BtnPause");  // on the centre line: it pauses, it does not shoot
    EXPECT_TRUE(game().pausado());
    // Each side has used one ball by now, so 2 + 2 must still be there after the press on the
    // button.
    EXPECT_EQ(rig.lanzador(1).numTiros + rig.lanzador(2).numTiros, 4);
    // The same call pauses and resumes. Here it resumes, because the two touches below need a
    // running match.
    rig.Pause();
    // Two fingers at once, one in each half: both shoot in the same frame.
    rig.TouchDown(1, CamelsRig::EnMitad(1));
    rig.TouchDown(2, CamelsRig::EnMitad(2));
    rig.RunFrames(1);
    EXPECT_EQ(rig.lanzador(1).numTiros, 1);
    EXPECT_EQ(rig.lanzador(2).numTiros, 1);
}

TEST_F(CamelsMatchTest, EveryHoleCanBeReachedByAStraightShotAndBothFieldsPlayAlike) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    std::map<int, std::set<int>> angulos[2];  // points -> the angles that score them, per field
    for (int iJugador : {1, 2}) {
        // The moving bar would make a shot's fate depend on when it was fired. Without it, the
        // angle alone decides.
        rig.RemoveBumper(iJugador);
        // The sweep fires 61 balls a side, worth far more than 50 points together. The raised
        // limit keeps the camel from finishing and ending the match half way through.
        rig.camello(iJugador).puntosMax = 100000;
        for (int grados = -60; grados <= 60; grados += 2) {
            const std::optional<int> puntos = rig.Fate(rig.ShootAt(iJugador, static_cast<float>(grados)));
            // A shot that scores nothing has no value here and leaves no angle in the map.
            if (puntos) angulos[iJugador - 1][*puntos].insert(grados);
        }
    }
    // Field 2 is field 1 given a half turn, so the same angle must lead to the same hole. The maps
    // are equal only if every score has exactly the same set of angles.
    EXPECT_EQ(angulos[0], angulos[1]);
    for (const int puntos : {1, 2, 3, 5}) {
        SCOPED_TRACE(puntos);
        // Indexing the map adds an empty set for a score that was never made, so a hole out of
        // reach fails this check.
        EXPECT_FALSE(angulos[0][puntos].empty());
    }
    EXPECT_TRUE(angulos[0][5].contains(0));  // the best hole lies straight ahead
    // The better the hole, the narrower its bearing.
    EXPECT_GT(angulos[0][1].size() / 2, angulos[0][3].size());
    EXPECT_GT(angulos[0][2].size(), angulos[0][3].size());
}

TEST_F(CamelsMatchTest, ABallScoresAtTheEndOfItsSinkAndTheCamelWalksFivePointsASecond) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    rig.RemoveBumper(1);
    Ctrl_BolaCamellos* bola = rig.ShootAt(1, 0);
    ASSERT_TRUE(rig.RunUntil([&] { return bola->hundiendo(); }, 2));
    EXPECT_EQ(bola->agujero->puntos, 5);
    const float inicio = engine::Time::time();
    // puntosActObj is the total the camel has to walk to and jumps when the ball scores, while
    // puntosAct follows it gradually. Waiting on the first one times the sink alone.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.camello(1).puntosActObj > 0; }, 1));
    EXPECT_NEAR(engine::Time::time() - inicio, Ctrl_BolaCamellos::kTiempoHundir, 0.05);
    EXPECT_EQ(rig.camello(1).puntosActObj, 5);
    const float x0 = rig.camello(1).transform().position().x;
    rig.RunSeconds(0.5);
    // Half a second at 5 points a second gives 2.5, with some room for the frame in which the walk
    // starts.
    EXPECT_NEAR(rig.camello(1).puntosAct, 2.5, 0.2);
    EXPECT_EQ(rig.camello(1).animator->currentStateName(), "Andar");
    rig.RunSeconds(1);
    EXPECT_FLOAT_EQ(rig.camello(1).puntosAct, 5);
    // Position is linear in points: 5 of 50 is a tenth of the way from kSalidaX to kMetaX.
    EXPECT_NEAR(rig.camello(1).transform().position().x - x0, 5.0f / 50 * (camellos::kMetaX - camellos::kSalidaX),
                1e-3);
    EXPECT_EQ(rig.camello(1).animator->currentStateName(), "Quieto");
    EXPECT_EQ(rig.TextOf("PuntosCamello1"), "5");
    EXPECT_EQ(rig.camello(2).puntosActObj, 0);
    rig.RunSeconds(1.1);
    EXPECT_EQ(rig.BolasDe(1), 0);
}

TEST_F(CamelsMatchTest, TheDrainTakesABallAtOnce) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    Ctrl_BolaCamellos* bola = rig.ShootAt(1, -10);  // between the 5 and the 3
    ASSERT_NE(bola, nullptr);
    // The Ref turns false once the ball is destroyed, so the wait below can ask about it without
    // touching a dangling pointer.
    engine::Ref<Ctrl_BolaCamellos> ref(*bola);
    auto* body = bola->GetComponent<engine::Rigidbody2D>();
    // The ball is set down 0.8 short of the far edge and sent at it. At 3 units a second it could
    // cover 1.5 in the time allowed.
    body->SetPosition({0.6f, camellos::kFrente - 0.8f});
    body->SetVelocity({0, 3});
    EXPECT_TRUE(rig.RunUntil([&] { return !ref; }, 0.5));
    EXPECT_EQ(rig.camello(1).puntosActObj, 0);
}

TEST_F(CamelsMatchTest, TheMovingBumperTurnsAtItsEndsAndACircularBumperPops) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    for (int iJugador : {1, 2}) {
        Ctrl_BumperCamellos& bumper = rig.bumper(iJugador);
        const glm::vec2 desde(bumper.goBot->transform().position()), hasta(bumper.goTop->transform().position());
        // Projecting the bar's position on the line between its ends gives 0 at goBot and the full
        // length at goTop, whichever way the field is turned.
        const glm::vec2 eje = glm::normalize(hasta - desde);
        float minimo = 1e9f, maximo = -1e9f;
        std::set<int> sentidos;
        for (int frame = 0; frame < 150; ++frame) {
            rig.RunFrames(1);
            const float t = glm::dot(bumper.body->position() - desde, eje);
            minimo = std::min(minimo, t);
            maximo = std::max(maximo, t);
            sentidos.insert(bumper.dirV);
        }
        const float largo = glm::length(hasta - desde);
        EXPECT_NEAR(minimo, 0, 0.1);
        EXPECT_NEAR(maximo, largo, 0.1);
        EXPECT_EQ(sentidos.size(), 2u);
    }
    // A ball shot at the circular bumper beside the 5-point hole.
    rig.RemoveBumper(1);
    // The bumpers are numbered from zero, so this is the second entry of kTopes. Its animator sits
    // on the root object, not on the body that grows.
    auto* tope = rig.Find("Campo1")->transform().Find("Tope1")->gameObject().GetComponent<engine::Animator>();
    ASSERT_NE(tope, nullptr);
    Ctrl_BolaCamellos* bola = rig.ShootAt(1, -13);
    ASSERT_NE(bola, nullptr);
    EXPECT_TRUE(rig.RunUntil([&] { return tope->currentStateName() == "Agrandar"; }, 1.5));
}

TEST_F(CamelsMatchTest, TheFirstCamelAtTheFinishWinsAndPointsStopAtFifty) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    Ctrl_Camello& abajo = rig.camello(1);
    abajo.AddPuntos(48);
    abajo.AddPuntos(5);
    // 48 + 5 would be 53, but the total is cut to 50 at once, before the camel has walked any of
    // it.
    EXPECT_EQ(abajo.puntosActObj, 50);
    rig.camello(2).AddPuntos(45);
    // Fifty points at 5 a second take 10 s, so 10.5 s is just enough. The other camel stops after
    // 9 s, short of the finish.
    ASSERT_TRUE(rig.RunUntilOver(10.5));
    EXPECT_FLOAT_EQ(abajo.puntosAct, 50);
    EXPECT_NEAR(abajo.transform().position().x, camellos::kMetaX, 1e-3);
    EXPECT_EQ(game().ganador(), 1);
    EXPECT_EQ(game().PuntosAbajo(), 1);
    EXPECT_EQ(game().PuntosArriba(), 0);
    EXPECT_FALSE(rig.EndWindowShowing());
    EXPECT_TRUE(rig.RunUntilEndWindow(1.6));
    EXPECT_EQ(game().ventanaFin->puntosP1, 1);
    EXPECT_EQ(game().ventanaFin->puntosP2, 0);
    EXPECT_EQ(game().aviso->txtAbajo->text, "Finish!");
    rig.RunSeconds(3);
    EXPECT_FLOAT_EQ(rig.camello(2).puntosAct, 45);  // it walks to its points, and no further
    EXPECT_EQ(game().ganador(), 1);
}

TEST_F(CamelsMatchTest, APauseFreezesTheArrowsTheRefillClockAndTheCamels) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    rig.camello(1).AddPuntos(5);
    // After 0.3 s the camel has walked about 1.5 of its 5 points, so the pause catches it in
    // mid-walk with its sound playing.
    rig.RunSeconds(0.3);
    rig.Pause();
    ASSERT_TRUE(game().pausado());
    const float angulo = rig.lanzador(1).angulo;
    const float andado = rig.camello(1).puntosAct;
    const float recarga = rig.lanzador(1).tUltimaRecarga;
    rig.Tap(1);
    rig.RunSeconds(8);
    // Exact equality is meant here: while paused these values must not move even by one frame's
    // step.
    EXPECT_EQ(rig.lanzador(1).angulo, angulo);
    EXPECT_EQ(rig.camello(1).puntosAct, andado);
    EXPECT_EQ(rig.lanzador(1).tUltimaRecarga, recarga);
    EXPECT_EQ(rig.lanzador(1).numTiros, 3);
    EXPECT_FALSE(rig.camello(1).asMover->isPlaying());
    rig.Pause();
    rig.RunFrames(2);
    EXPECT_NE(rig.lanzador(1).angulo, angulo);
    EXPECT_GT(rig.camello(1).puntosAct, andado);
    EXPECT_TRUE(rig.camello(1).asMover->isPlaying());
}

TEST_F(CamelsMatchTest, InSoloTheComputerFiresThreeBallsAfterEachRefillAndTheUpperHalfIsNotTheHumans) {
    ASSERT_TRUE(rig.Start(ModoJuego::Solo));
    EXPECT_TRUE(rig.lanzador(2).controlCPU);
    EXPECT_FALSE(rig.lanzador(1).controlCPU);
    EXPECT_FALSE(rig.FindAny("Ayuda2")->activeSelf());
    rig.camello(2).puntosMax = 100000;
    for (int volley = 0; volley < 3; ++volley) {
        ASSERT_TRUE(rig.RunUntilRefill(2));
        const float recarga = rig.lanzador(2).tUltimaRecarga;
        std::vector<float> tiros;
        int antes = rig.lanzador(2).numTiros;
        // The condition always returns false, so this runs the whole 4.8 s and serves to look at
        // the stock after each frame. A drop in the stock is a shot, timed from the refill.
        rig.RunUntil(
            [&] {
                if (rig.lanzador(2).numTiros < antes) tiros.push_back(engine::Time::time() - recarga);
                antes = rig.lanzador(2).numTiros;
                return false;
            },
            4.8);
        ASSERT_EQ(tiros.size(), 3u);
        float previo = 0;
        for (float t : tiros) {
            // The first gap runs from the refill and the others from the shot before. Each must
            // last 0.15 to 1.2 s, with 0.04 s of slack because shots are seen only once a frame.
            EXPECT_GE(t - previo, 0.15f - 0.04f);
            EXPECT_LE(t - previo, 1.2f + 0.04f);
            previo = t;
        }
    }
    const int arriba = rig.lanzador(2).numTiros;
    rig.Tap(2);
    EXPECT_EQ(rig.lanzador(2).numTiros, arriba);
    EXPECT_EQ(rig.lanzador(1).numTiros, 3);
}

}  // namespace
}  // namespace duo
