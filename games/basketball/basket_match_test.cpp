// The match: the first balls, a shot from a drag, the streak, the clock and its end, two players at
// once, the computer's court in Solo, the bounce sound.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/ui/text.hpp"
#include "games/basketball/basket_test_rig.hpp"
#include "games/basketball/ctrl_red_basket.hpp"
#include "match/banner.hpp"

namespace duo {
namespace {

using testing::BasketRig;

// Each test gets a fresh rig, so no score, streak or clock carries over. Courts are numbered 1 for
// the top and 2 for the bottom throughout.
class BasketMatchTest : public ::testing::Test {
protected:
    // The point of a court's own frame where its waiting ball hangs.
    glm::vec2 EnCampo(int iJugador) {
        // Going through the court's transform undoes the top court's half turn, so both courts can
        // be held to the same kPosMin and kPosMax.
        return glm::vec2(rig.campo(iJugador).transform().InverseTransformPoint({rig.pelota(iJugador).posicion(), 0}));
    }
    // A name that is not found counts as hidden, and so does an object whose parent is inactive.
    bool Visible(const std::string& name) {
        engine::GameObject* object = rig.Find(name);
        return object && object->activeInHierarchy();
    }

    BasketRig rig;
};

TEST_F(BasketMatchTest, TheClocksShowTheFullTimeAndEachCourtGetsAHangingBallAtTheCountdownsEnd) {
    // Play stops short of the running match, unlike Start in the later tests, so the labels and
    // the empty court can be checked before the countdown ends.
    rig.Play(ModoJuego::MultiLocal);
    EXPECT_EQ(rig.TextOf("RelojAbajo"), "01:30");
    EXPECT_EQ(rig.TextOf("RelojArriba"), "01:30");
    EXPECT_EQ(rig.TextOf("PuntosAbajo"), "0");
    EXPECT_TRUE(rig.campo(1).pelotas().empty());
    ASSERT_TRUE(rig.RunUntilRunning());
    for (int iJugador : {1, 2}) {
        ASSERT_TRUE(rig.Esperando(iJugador));
        const glm::vec2 en = EnCampo(iJugador);
        EXPECT_GE(en.x, basket::kPosMin.x - 1e-4f);
        EXPECT_LE(en.x, basket::kPosMax.x + 1e-4f);
        EXPECT_GE(en.y, basket::kPosMin.y - 1e-4f);
        EXPECT_LE(en.y, basket::kPosMax.y + 1e-4f);
    }
    // Compared without a tolerance below: a waiting ball must not drift at all, not even by one
    // physics step of gravity.
    const glm::vec2 antes = rig.pelota(2).posicion();
    rig.RunSeconds(4);  // a ball never thrown hangs there, and no other comes
    EXPECT_EQ(rig.pelota(2).posicion(), antes);
    EXPECT_EQ(rig.campo(2).pelotas().size(), 1u);
    EXPECT_EQ(rig.TextOf("RelojAbajo"), "01:26");
}

TEST_F(BasketMatchTest, ADragThrowsTheBallAlongItAndTheNextBallComesOneAndAHalfSecondsLater) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    Ctrl_PelotaBasket& pelota = rig.pelota(2);
    const glm::vec2 desde{400, 300}, hasta{520, 560};
    rig.Apuntar(desde, hasta);
    // The preview shows the flight of the drag so far: it starts at the ball, 50 points over 0.98 s.
    ASSERT_TRUE(pelota.lineR->gameObject().activeSelf());
    // The drag is (120, 260) pixels; at 0.02 units a second per pixel that makes a throw of (2.4,
    // 5.2).
    const glm::vec2 v = (hasta - desde) * rig.campo(2).multiplicadorDiferencia;
    ASSERT_EQ(pelota.lineR->positions.size(), 50u);
    EXPECT_NEAR(glm::distance(glm::vec2(pelota.lineR->positions.front()), pelota.posicion()), 0, 1e-4f);
    // Fifty points have 49 gaps of 0.02 s, hence 0.98 s. Only x is checked, since gravity does not
    // bend it: 2.4 * 0.98 = 2.352 units from the ball.
    EXPECT_NEAR(pelota.lineR->positions.back().x, pelota.posicion().x + v.x * 0.98f, 1e-4f);
    rig.Soltar();
    ASSERT_TRUE(pelota.lanzada());
    EXPECT_FALSE(pelota.lineR->gameObject().activeSelf());
    EXPECT_EQ(rig.Playing(rig.game().audio_lanzamiento), 1);
    // The hint belongs to its court: a throw at the bottom leaves the top player's hint showing.
    EXPECT_FALSE(Visible("AyudaAbajo"));
    EXPECT_TRUE(Visible("AyudaArriba"));
    // The flight follows the preview: after 0.5 s (25 physics steps) the ball is where the line said.
    const glm::vec3 previsto = pelota.lineR->positions[25];
    rig.RunSeconds(0.5);
    EXPECT_NEAR(pelota.posicion().x, previsto.x, 1e-3f);
    EXPECT_NEAR(pelota.posicion().y, previsto.y, 1e-3f);
    EXPECT_FALSE(rig.Esperando(2));
    // Now 1.4 s after the throw, still too early for the next ball; the 0.2 s allowed below brings
    // the limit to 1.6 s, which brackets the one and a half seconds.
    rig.RunSeconds(0.9);
    EXPECT_FALSE(rig.Esperando(2));
    EXPECT_TRUE(rig.EsperarPelota(2, 0.2));
    EXPECT_EQ(rig.campo(2).tirosLanzados(), 1);
}

TEST_F(BasketMatchTest, BasketsInARowScoreOneOneTwoTwoTwoThreeThreeWithTheBigBurstAtTheThirdAndTheSixth) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    struct Paso {
        int total;
        const char* racha;  // the badge, or null while hidden
        bool explosion;
    };
    // The worth of a basket rises with the third and the sixth in a row: 1, 1, 2, 2, 2, 3, 3 gives
    // these running totals. The big burst marks only the baskets where the worth goes up, while
    // the badge stays on between them.
    const Paso pasos[] = {{1, nullptr, false}, {2, nullptr, false}, {4, "x2", true},  {6, "x2", false},
                          {8, "x2", false},    {11, "x3", true},    {14, "x3", false}};
    for (const Paso& paso : pasos) {
        SCOPED_TRACE(paso.total);
        ASSERT_TRUE(rig.Encestar(2));
        EXPECT_EQ(rig.Puntos(2), paso.total);
        EXPECT_EQ(rig.TextOf("PuntosAbajo"), std::to_string(paso.total));
        EXPECT_EQ(Visible("RachaAbajo"), paso.racha != nullptr);
        if (paso.racha) {
            EXPECT_EQ(rig.TextOf("RachaAbajo"), paso.racha);
        }
        EXPECT_EQ(rig.campo(2).goExplosion->activeSelf(), paso.explosion);
        EXPECT_EQ(rig.Playing(rig.game().audio_explosion) > 0, paso.explosion);
        // Exactly one also means the previous basket's sound is no longer counted.
        EXPECT_EQ(rig.Playing(rig.game().audio_puntos), 1);
        EXPECT_EQ(rig.campo(2).goPuntos->activeSelf(), !paso.explosion);
        // Both effects are switched off by hand so that the next round sees only what its own
        // basket turned on.
        rig.campo(2).goExplosion->SetActive(false);
        rig.campo(2).goPuntos->SetActive(false);
        EXPECT_TRUE(rig.campo(2).red->animado);
    }
    EXPECT_EQ(rig.game().DumpSection()["bottom"], 14);
    // The streak counts baskets, not points: seven in a row, worth 14.
    EXPECT_EQ(rig.game().DumpSection()["court2"]["streak"], 7);
    EXPECT_EQ(rig.Puntos(1), 0);
}

TEST_F(BasketMatchTest, TheTopCourtsBallsFallUpTheScreenIntoItsOwnHoop) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    ASSERT_TRUE(rig.Encestar(1));
    EXPECT_EQ(rig.Puntos(1), 1);
    EXPECT_EQ(rig.Puntos(2), 0);
    EXPECT_EQ(rig.game().DumpSection()["top"], 1);
    Ctrl_PelotaBasket& pelota = rig.pelota(1);
    // The top court is turned half round, so its gravity pulls towards larger y on the screen.
    const float y = pelota.posicion().y;
    rig.RunSeconds(0.2);
    EXPECT_GT(pelota.posicion().y, y);  // towards the top court's floor
}

TEST_F(BasketMatchTest, AMissOnTheFloorEndsTheStreakButAScoredBallOnTheFloorDoesNot) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(rig.Encestar(2));
    // Taken right after the third basket, while it is still the scored ball and not the next one.
    Ctrl_PelotaBasket& encestada = rig.pelota(2);
    ASSERT_TRUE(rig.RunUntil([&] { return encestada.tocoSuelo(); }, 2));
    EXPECT_EQ(rig.campo(2).canastasSeguidas, 3);
    EXPECT_TRUE(Visible("RachaAbajo"));
    ASSERT_TRUE(rig.TirarAlSuelo(2));
    EXPECT_EQ(rig.campo(2).canastasSeguidas, 0);
    EXPECT_FALSE(Visible("RachaAbajo"));
    ASSERT_TRUE(rig.Encestar(2));
    // Had the streak survived the miss, this fourth basket would be worth 2 and the total would be
    // 6.
    EXPECT_EQ(rig.Puntos(2), 5);  // 1 + 1 + 2, then 1 again
}

TEST_F(BasketMatchTest, AtTheEndOfTheTimeTheSideWithMorePointsWinsAndTheEndWindowOpensOneAndAHalfSecondsLater) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    // One basket keeps the score from being level; a tie would lead to extra time instead of an
    // end.
    ASSERT_TRUE(rig.Encestar(1));
    ASSERT_TRUE(rig.RunUntil([&] { return rig.game().tiempoRestante() < 1; }, 90));
    EXPECT_FALSE(rig.game().terminado());
    ASSERT_TRUE(rig.RunUntilOver(1.1));
    EXPECT_EQ(rig.TextOf("RelojAbajo"), "00:00");
    EXPECT_FALSE(rig.EndWindowShowing());
    // The window must still be closed at 1.4 s and open by 1.6 s.
    rig.RunSeconds(1.4);
    EXPECT_FALSE(rig.EndWindowShowing());
    EXPECT_TRUE(rig.RunUntilEndWindow(0.2));
    // The end window numbers the sides the other way round from the courts: its P2 is the top,
    // which is court 1.
    EXPECT_EQ(rig.game().ventanaFin->puntosP2, 1);  // the top side's points
    EXPECT_EQ(rig.game().ventanaFin->puntosP1, 0);
    EXPECT_NE(rig.game().ventanaFin->desenlace, Desenlace::Empate);
}

// A plain test with its own rig inside the loop, because each winner needs a whole new match.
TEST(BasketMatchEndTest, LevelAtTheEndPlayGoesOnAndTheNextBasketOnEitherCourtWinsAtOnce) {
    for (int ganador : {1, 2}) {
        SCOPED_TRACE(ganador);
        BasketRig partida;
        ASSERT_TRUE(partida.Start(ModoJuego::MultiLocal));
        partida.game().SetPuntos(Side::Top, 10);
        partida.game().SetPuntos(Side::Bottom, 10);
        ASSERT_TRUE(partida.RunUntil([&] { return partida.game().tiempoTerminado(); }, 91));
        partida.RunSeconds(5.5);
        EXPECT_FALSE(partida.game().terminado());
        EXPECT_TRUE(partida.game().enProrroga());
        EXPECT_EQ(partida.game().aviso->txtAbajo->text, "Level! Next basket wins");
        // The clock rounds down: 5.5 s into extra time it shows 24, as a period of thirty seconds
        // would with 24.5 left.
        EXPECT_EQ(partida.TextOf("RelojAbajo"), "00:24");  // the extra time left
        ASSERT_TRUE(partida.Encestar(ganador));
        EXPECT_TRUE(partida.game().terminado());
        // Points set by hand do not count as a streak, so the deciding basket is worth 1 and makes
        // 11.
        EXPECT_EQ(partida.Puntos(ganador), 11);
        ASSERT_TRUE(partida.RunUntilEndWindow(2));
        // The crown follows the window's numbering, so a win on court 1 crowns 2.
        EXPECT_EQ(partida.game().ventanaFin->DumpSection()["crown"], ganador == 1 ? 2 : 1);
    }
}

TEST(BasketMatchEndTest, TheClockReadsMinutesAndSecondsWithTwoDigitsEach) {
    struct Caso {
        float segundos;
        const char* texto;
    };
    // Fractions are dropped, so 89.99 already reads 01:29 and the last half second reads 00:00.
    // Time below zero is held at 00:00.
    for (const Caso& c : {Caso{90, "01:30"}, Caso{89.99f, "01:29"}, Caso{5, "00:05"}, Caso{0.5f, "00:00"},
                          Caso{-3, "00:00"}, Caso{600, "10:00"}, Caso{3599, "59:59"}})
        EXPECT_EQ(Ctrl_GameBasket::TextoReloj(c.segundos), c.texto) << c.segundos;
}

TEST_F(BasketMatchTest, TwoPlayersDraggingAtOnceEachThrowTheirOwnShot) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    const glm::vec2 abajo{300, 250}, arriba{780, 1670};
    const glm::vec2 tiroAbajo{150, 300}, tiroArriba{-120, -320};
    // These are finger numbers, not court numbers: finger 1 drags on the bottom court, finger 2 on
    // the top one.
    rig.TouchDown(1, abajo);
    rig.TouchDown(2, arriba);
    rig.RunFrames(1);
    // The two drags advance in the same frames, a quarter at a time, so neither is finished before
    // the other starts.
    for (int i = 1; i <= 4; ++i) {
        rig.TouchMove(1, abajo + tiroAbajo * (i / 4.0f));
        rig.TouchMove(2, arriba + tiroArriba * (i / 4.0f));
        rig.RunFrames(1);
    }
    rig.TouchUp(1);
    rig.TouchUp(2);
    rig.RunFrames(1);
    for (int iJugador : {1, 2}) {
        Ctrl_PelotaBasket& pelota = rig.pelota(iJugador);
        ASSERT_TRUE(pelota.lanzada());
        // The top throw is not mirrored: its drag of -120 pixels gives an x velocity of -2.4 in
        // screen directions, and the bottom's 150 gives 3.
        const glm::vec2 drag = iJugador == 1 ? tiroArriba : tiroAbajo;
        EXPECT_NEAR(pelota.body->velocity().x, drag.x * 0.02f, 1e-3f) << iJugador;  // x feels no gravity
    }
}

TEST_F(BasketMatchTest, InSoloTheComputersCourtTakesNoDragAndShowsItsPointsUprightForTheHuman) {
    ASSERT_TRUE(rig.Start(ModoJuego::Solo));
    EXPECT_TRUE(rig.campo(1).cpu);
    EXPECT_FALSE(rig.campo(2).cpu);
    EXPECT_FALSE(Visible("PanelTiroArriba"));
    EXPECT_FALSE(Visible("AyudaArriba"));
    EXPECT_FALSE(Visible("RelojArriba"));
    EXPECT_TRUE(Visible("MarcadorCPU"));
    EXPECT_TRUE(Visible("PuntosArriba"));
    // No turn about z means the human reads the computer's points the right way up.
    EXPECT_NEAR(rig.Find("MarcadorArriba")->transform().eulerAngles().z, 0, 1e-3f);
    Ctrl_PelotaBasket& pelota = rig.pelota(1);
    // A drag that would throw a ball in a two-player match must leave no trace here, neither a
    // drag in progress nor a throw.
    rig.Arrastrar(BasketRig::EnMitad(1), BasketRig::EnMitad(1) + glm::vec2(-100, -300), 3);
    EXPECT_FALSE(rig.campo(1).dragging);
    EXPECT_FALSE(pelota.lanzada());  // the computer throws it, later
    EXPECT_TRUE(rig.RunUntil([&] { return pelota.lanzada(); }, 3));
}

TEST_F(BasketMatchTest, TheBounceSoundComesAtMostOnceATenthOfASecondAndNotForASoftTouch) {
    ASSERT_TRUE(rig.Start(ModoJuego::MultiLocal));
    Ctrl_GameBasket& game = rig.game();
    // Compares the count before and after the call, since earlier bounces may still be playing. No
    // time passes in between, so a rise can only come from this call.
    const auto rebote = [&](float velocidad) {
        const int antes = rig.Playing(game.audio_rebote);
        game.SonidoRebote(velocidad);
        return rig.Playing(game.audio_rebote) > antes;
    };
    EXPECT_FALSE(rebote(0.3f));
    // Plays at the same instant the soft touch was refused, so a refused touch does not use up the
    // tenth of a second.
    EXPECT_TRUE(rebote(4));
    EXPECT_FALSE(rebote(4));
    rig.RunFrames(2);  // 0.067 s
    EXPECT_FALSE(rebote(4));
    // Four frames make 0.133 s since the last bounce heard. The one refused at 0.067 s did not
    // restart the wait, or this one would be refused too.
    rig.RunFrames(2);
    EXPECT_TRUE(rebote(4));
    // A real ball on the floor sounds too.
    ASSERT_TRUE(rig.TirarAlSuelo(2));
    rig.RunFrames(1);
    EXPECT_GE(rig.Playing(game.audio_rebote), 1);
}

}  // namespace
}  // namespace duo
