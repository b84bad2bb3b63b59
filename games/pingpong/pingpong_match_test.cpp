// The Ping-pong match, played headless through its real scene: serves, rallies, the CPU, the end.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/ui/text.hpp"
#include "games/pingpong/pingpong_test_support.hpp"
#include "match/ctrl_pausa.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"

namespace duo {
namespace {

using namespace pingpong::testing;

// Runs frames with the given players until `hasta` holds or `segundos` pass; answers whether it held.
bool Jugar(PingPongRig& rig, std::vector<Jugador*> jugadores, double segundos, const std::function<bool()>& hasta) {
    // Each second buys 30 frames, so 5 seconds is at most 150. The condition is checked before the
    // players act, so one that already holds returns without running a frame.
    for (int frame = 0; frame < static_cast<int>(segundos * 30); ++frame) {
        if (hasta()) return true;
        for (Jugador* jugador : jugadores) jugador->Paso(rig);
        rig.RunFrames(1);
    }
    // The loop looks before each frame, so what the last frame did is still to be checked.
    return hasta();
}

// The serve is already pending while iniciado() is false, so the ball has to be placed before play
// starts.
TEST(PingPongMatchTest, FirstServeWaitsAtTheServersSideDuringTheCountdown) {
    PingPongRig rig;
    Abrir(rig, ModoJuego::MultiLocal);
    rig.RunSeconds(1);
    Ctrl_GamePingPong& game = Game(rig);
    ASSERT_TRUE(rig.Find("NumeroAbajo")) << "the countdown is showing";
    EXPECT_FALSE(game.iniciado());
    EXPECT_TRUE(game.saquePendiente());
    int activas = 0;
    // There is one ball object per place, four in all, and just the waiting one may be active.
    for (const auto& pelota : game.lPelotas) activas += pelota->activeSelf() ? 1 : 0;
    EXPECT_EQ(activas, 1);
    ASSERT_TRUE(game.goPelotaAct);
    EXPECT_TRUE(game.goPelotaAct->activeInHierarchy());
    // Until the stroke posPelotaAct is where the ball waits. Once struck it is the place the ball
    // flies to, and later tests read it as the destination.
    EXPECT_EQ(game.goPelotaAct->GetComponent<Ctrl_PelotaPingPong>()->posicion, game.posPelotaAct);
    EXPECT_FALSE(EnVuelo(game));
    EXPECT_TRUE(rig.Find("Sombra" + std::to_string(Indice(game.posPelotaAct)))) << "its shadow shows with it";
}

TEST(PingPongMatchTest, TheCpuServesSevenTenthsOfASecondAfterTheCountdown) {
    PingPongRig rig(ConSemilla(SemillaConSaque(true, ModoJuego::Solo)));
    Abrir(rig, ModoJuego::Solo);
    EXPECT_FALSE(rig.Find("BtnTopLeft")) << "the CPU's buttons are hidden in Solo";
    EsperarInicio(rig);
    Ctrl_GamePingPong& game = Game(rig);
    // The two runs bracket the CPU's delay: still waiting at 0.65 s, struck by 0.95 s.
    rig.RunSeconds(0.65);
    EXPECT_TRUE(game.saquePendiente());
    rig.RunSeconds(0.3);
    EXPECT_FALSE(game.saquePendiente()) << "the CPU struck its serve";
    EXPECT_FALSE(EsArriba(game.posPelotaAct));
    EXPECT_TRUE(rig.Find("ParticulaGolpe")) << "the stroke effect shows";
    // The stroke came between 0.65 and 0.95 s, so at 1.55 s the effect is at least 0.6 s old.
    rig.RunSeconds(0.6);
    EXPECT_FALSE(rig.Find("ParticulaGolpe")) << "and hides after half a second";
}

TEST(PingPongMatchTest, AServeNotPlayedInFiveSecondsGoesBySoTwoIdlePlayersStillFinish) {
    PingPongRig rig(ConSemilla(SemillaConSaque(false, ModoJuego::MultiLocal)));
    Abrir(rig, ModoJuego::MultiLocal);
    EsperarInicio(rig);
    Ctrl_GamePingPong& game = Game(rig);
    // 4.9 s is just short of the limit, and the next run ends at 5.4 s, just past it.
    rig.RunSeconds(4.9);
    EXPECT_TRUE(game.saquePendiente());
    rig.RunSeconds(0.5);
    EXPECT_FALSE(game.saquePendiente()) << "the serve went by itself";
    EXPECT_TRUE(rig.RunUntilEndWindow(120)) << "nobody plays, yet every point ends and so does the match";
}

TEST(PingPongMatchTest, EveryStrokeOfARallyFliesFasterAndTheNextServeStartsOver) {
    PingPongRig rig(ConSemilla(7));
    Abrir(rig, ModoJuego::MultiLocal);
    EsperarInicio(rig);
    Ctrl_GamePingPong& game = Game(rig);
    Jugador abajo(false, 1), arriba(true, 2);
    ASSERT_TRUE(Jugar(rig, {&abajo, &arriba}, 5, [&] { return EnVuelo(game); }));
    int rectas = 0;
    for (int k = 1; k <= 10; ++k) {
        const auto* animator = game.goPelotaAct->GetComponent<engine::Animator>();
        // The ball flies at the fVel from before its stroke, which then grows by 0.04. On stroke 3
        // the animator reads 1.08 while fVel is 1.12, which GolpesDelPeloteo turns back into 3.
        EXPECT_FLOAT_EQ(animator->GetFloat("velocidad"), 1 + 0.04f * static_cast<float>(k - 1)) << "stroke " << k;
        if (animator->IsInState("Recta")) ++rectas;
        // Stroke 10, at speed 1.36, is left in the air; waiting once more would demand an
        // eleventh.
        if (k == 10) break;
        ASSERT_TRUE(Jugar(rig, {&abajo, &arriba}, 5, [&] { return GolpesDelPeloteo(game) == k + 1; }))
            << "stroke " << k << " was returned";
        rig.RunFrames(1);
    }
    // Serves go cross-court, so a ball seen in "Recta" has to be a return.
    EXPECT_GT(rectas, 0) << "returns go straight too";
    // Nobody returns the tenth; the next serve starts over at speed 1.
    abajo.devuelve = arriba.devuelve = false;
    ASSERT_TRUE(Jugar(rig, {}, 5, [&] { return game.saquePendiente(); }));
    EXPECT_FLOAT_EQ(game.fVel, 1);
    ASSERT_TRUE(Jugar(rig, {&abajo, &arriba}, 5, [&] { return EnVuelo(game); }));
    EXPECT_FLOAT_EQ(game.goPelotaAct->GetComponent<engine::Animator>()->GetFloat("velocidad"), 1);
}

TEST(PingPongMatchTest, AServeAlwaysGoesCrossCourt) {
    PingPongRig rig;
    Abrir(rig, ModoJuego::MultiLocal);
    EsperarInicio(rig);
    Ctrl_GamePingPong& game = Game(rig);
    Jugador abajo(false, 1), arriba(true, 2);
    abajo.devuelve = arriba.devuelve = false;
    // An unreturned serve scores for its server, who then serves again, so five serves end the
    // match before the loop reaches 12.
    for (int saque = 0; saque < 12 && !game.terminado(); ++saque) {
        ASSERT_TRUE(Jugar(rig, {&abajo, &arriba}, 5, [&] { return EnVuelo(game); }));
        EXPECT_TRUE(game.goPelotaAct->GetComponent<engine::Animator>()->IsInState("Cruzada")) << "serve " << saque;
        // The ball object's posicion is where the stroke began: from abajoIzq (2) the diagonal
        // lands at arribaDer (1).
        EXPECT_EQ(game.posPelotaAct, Destino(game.goPelotaAct->GetComponent<Ctrl_PelotaPingPong>()->posicion, true));
        // The last point brings no new serve, so terminado() has to end the wait as well.
        ASSERT_TRUE(Jugar(rig, {}, 5, [&] { return game.saquePendiente() || game.terminado(); }));
    }
}

TEST(PingPongMatchTest, TheWinnerOfAPointServesTheNextBall) {
    PingPongRig rig(ConSemilla(SemillaConSaque(false, ModoJuego::MultiLocal)));
    Abrir(rig, ModoJuego::MultiLocal);
    EsperarInicio(rig);
    Ctrl_GamePingPong& game = Game(rig);
    Jugador abajo(false, 1), arriba(true, 2);
    arriba.devuelve = false;
    ASSERT_TRUE(Jugar(rig, {&abajo, &arriba}, 5, [&] { return game.PuntosAbajo() == 1; }));
    EXPECT_EQ(rig.Find("PuntosAbajo")->GetComponent<engine::Text>()->text, "1");
    EXPECT_EQ(game.DumpSection()["bottom"], 1);
    EXPECT_EQ(game.DumpSection()["top"], 0);
    // The checks at 0.9 s and 1.1 s lie on either side of the 1 s pause.
    rig.RunSeconds(0.9);
    EXPECT_FALSE(game.saquePendiente()) << "the next serve comes 1 s after the point";
    rig.RunSeconds(0.2);
    EXPECT_TRUE(game.saquePendiente());
    EXPECT_FALSE(EsArriba(game.posPelotaAct)) << "the bottom side won the point and serves";
    EXPECT_TRUE(rig.Find("AvisoSaqueAbajo"));
    // The scene builds both notices and switches them off, so this check relies on Find passing
    // over inactive objects.
    EXPECT_FALSE(rig.Find("AvisoSaqueArriba"));
}

TEST(PingPongMatchTest, APointAtFourAllEndsTheMatchWithoutAnotherServe) {
    PingPongRig rig(ConSemilla(SemillaConSaque(true, ModoJuego::MultiLocal)));
    Abrir(rig, ModoJuego::MultiLocal);
    EsperarInicio(rig);
    Ctrl_GamePingPong& game = Game(rig);
    // Starting at four all spares eight rallies; one more point takes a side to 5 and ends the
    // match.
    game.SetPuntos(Side::Top, 4);
    game.SetPuntos(Side::Bottom, 4);
    // Just the top player is scripted: it serves, nobody at the bottom returns, and the point is
    // the top's.
    Jugador arriba(true, 2);
    ASSERT_TRUE(Jugar(rig, {&arriba}, 5, [&] { return game.terminado(); }));
    EXPECT_EQ(game.PuntosArriba(), 5);
    EXPECT_EQ(game.PuntosAbajo(), 4);
    EXPECT_FALSE(game.iniciado());
    // Longer than the 1 s after which a serve would have come, so its absence means something.
    rig.RunSeconds(1.6);
    EXPECT_FALSE(game.saquePendiente()) << "no serve after the last point";
    EXPECT_TRUE(game.ventanaFin->gameObject().activeInHierarchy()) << "the end window opened";
    // The window numbers the sides the other way round from the paddles, where the top is iJugador
    // 1.
    EXPECT_EQ(game.ventanaFin->puntosP2, 5) << "the top side's points";
    EXPECT_EQ(game.ventanaFin->puntosP1, 4);
    rig.PressKey(engine::KeyCode::LeftArrow);
    EXPECT_TRUE(game.palaAbajo->quieto) << "the paddles rest once the match is over";
}

TEST(PingPongMatchTest, TheCpuNeverMissesItsFirstReturnOfARally) {
    PingPongRig rig(ConSemilla(3));
    Abrir(rig, ModoJuego::Solo);
    EsperarInicio(rig);
    Ctrl_GamePingPong& game = Game(rig);
    Jugador abajo(false, 1);
    int primerasDevoluciones = 0;
    // Each pass plays one rally to its point, and a match takes at least five points, hence the
    // lower bound checked after the loop.
    while (!game.terminado() && primerasDevoluciones < 12) {
        // The human plays until the CPU has returned once in this rally, then lets the ball go.
        abajo.devuelve = true;
        ASSERT_TRUE(Jugar(rig, {&abajo}, 10, [&] { return !game.saquePendiente() && EnVuelo(game); }));
        // posPelotaAct is already the serve's destination, so a ball bound for the bottom was
        // struck by the CPU.
        const bool cpuSaco = !EsArriba(game.posPelotaAct);
        // When the CPU serves, its first return is stroke 3, after its serve and the human's
        // return. When the human serves, it is stroke 2.
        const int golpesHastaPrimera = cpuSaco ? 3 : 2;
        // A rise in the sum of both scores tells that the rally is over, whoever won it.
        const int puntos = game.PuntosArriba() + game.PuntosAbajo();
        ASSERT_TRUE(Jugar(rig, {&abajo}, 10, [&] {
            return GolpesDelPeloteo(game) >= golpesHastaPrimera || game.PuntosArriba() + game.PuntosAbajo() > puntos;
        }));
        EXPECT_EQ(game.PuntosArriba() + game.PuntosAbajo(), puntos) << "the rally ended before the CPU's first return";
        EXPECT_FALSE(EsArriba(game.posPelotaAct)) << "the CPU's first return flies to the human";
        ++primerasDevoluciones;
        abajo.devuelve = false;
        ASSERT_TRUE(Jugar(rig, {&abajo}, 10, [&] { return game.PuntosArriba() + game.PuntosAbajo() > puntos; }));
    }
    EXPECT_GE(primerasDevoluciones, 5);
}

// A player who presses the side the ball flies to, in time, against the CPU: the CPU's misses decide.
TEST(PingPongMatchTest, APlayerWhoAlwaysPressesTheRightSideBeatsTheCpu) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        PingPongRig rig(ConSemilla(seed));
        Abrir(rig, ModoJuego::Solo);
        EsperarInicio(rig);
        Ctrl_GamePingPong& game = Game(rig);
        Jugador abajo(false, 1);
        // 900 s allows up to 27000 frames, as a rally lasts until the CPU misses.
        ASSERT_TRUE(Jugar(rig, {&abajo}, 900, [&] { return game.terminado(); }));
        EXPECT_EQ(game.PuntosAbajo(), 5);
        EXPECT_EQ(game.PuntosArriba(), 0) << "the player never misses a ball";
        EXPECT_TRUE(rig.RunUntilActive("Corona1", 3)) << "the end window crowns the bottom player";
    }
}

TEST(PingPongMatchTest, PausingFreezesTheBallAndThePaddles) {
    PingPongRig rig(ConSemilla(SemillaConSaque(false, ModoJuego::MultiLocal)));
    Abrir(rig, ModoJuego::MultiLocal);
    EsperarInicio(rig);
    Ctrl_GamePingPong& game = Game(rig);
    rig.PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(game.vPausa->pausado);
    rig.PressKey(engine::KeyCode::LeftArrow);
    rig.RunSeconds(1);
    EXPECT_TRUE(game.palaAbajo->quieto) << "no swing while paused";
    EXPECT_TRUE(game.saquePendiente());
    rig.PressKey(engine::KeyCode::Escape);
    ASSERT_FALSE(game.vPausa->pausado);
    rig.Press(BotonPara(game.posPelotaAct));
    // 0.3 s is far below the 5 s after which a serve goes by itself, so it was the press that
    // struck the ball.
    rig.RunSeconds(0.3);
    EXPECT_FALSE(game.saquePendiente()) << "play goes on after the pause";
}

}  // namespace
}  // namespace duo
