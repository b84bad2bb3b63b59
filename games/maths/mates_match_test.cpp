// The match: judging a press, the time-out, Solo's top side, presses only on an open statement, the end
// of the match and its score board, and the lesson.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "frame/game_manager.hpp"
#include "frame/palette.hpp"
#include "games/maths/mates_test_rig.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"

namespace duo {
namespace {

using testing::MatesRig;

// Leaves the match with a first statement open, which the tests below build on. A failed ASSERT
// only returns from this helper, not from the test that called it.
void Start(MatesRig& rig, ModoJuego modo = ModoJuego::MultiLocal) {
    rig.Play(modo);
    ASSERT_TRUE(rig.EsperarEjercicio(5));
}

// Waits for a statement of the wanted truth, letting the others time out.
void EsperarEjercicio(MatesRig& rig, bool correcto) {
    // About three statements in ten are true, so thirty tries miss a true one with a chance of 0.7
    // to the 30th, roughly 1 in 44000. On return the statement is still open and nobody has
    // pressed.
    for (int intento = 0; intento < 30; ++intento) {
        ASSERT_TRUE(rig.EsperarEjercicio());
        if (rig.game().ejercicioCorrecto == correcto) return;
        // The limit of 6 lies above the 5 seconds a statement stays open, so the time-out has room
        // to happen.
        ASSERT_TRUE(rig.RunUntil([&] { return !rig.game().ejercicioAbierto(); }, 6));
    }
    FAIL() << "no such statement";
}

// Who presses, on what, and who wins the point.
struct Juicio {
    // Sides are 1 for the bottom and 2 for the top. The presser wins on a true statement and the
    // other side, 3 - pulsa, on a false one.
    bool correcto;
    int pulsa;
    int gana;
};

// The four cases cross both sides with both truths, each in a match of its own. The checks follow
// the clock: nothing at 2.1 s after the press, the verdict by 2.25 s, the written score by 3.25 s.
TEST(MatesMatchTest, APressIsJudgedAfterTwoSecondsAndTheScoreBoardCountsItOneSecondLater) {
    for (const Juicio& c : {Juicio{true, 1, 1}, Juicio{false, 1, 2}, Juicio{true, 2, 2}, Juicio{false, 2, 1}}) {
        SCOPED_TRACE(std::string(c.correcto ? "true" : "false") + " pressed by " + std::to_string(c.pulsa));
        MatesRig rig;
        Start(rig);
        EsperarEjercicio(rig, c.correcto);
        EXPECT_EQ(rig.TextOf("EjercicioAbajo"), rig.TextOf("EjercicioArriba"));
        const float tPulsado = engine::Time::time();
        rig.Pulsar(c.pulsa);
        // The round closes for both players at once.
        EXPECT_FALSE(rig.game().ejercicioAbierto());
        EXPECT_FALSE(rig.game().botP1->IsInteractable());
        EXPECT_FALSE(rig.game().botP2->IsInteractable());
        // The other side's late press goes straight to the controller, past the disabled button,
        // and must not take the round over.
        rig.game().ClickEjercicio(3 - c.pulsa);
        const EstadoPizarra pulsado = c.pulsa == 1 ? EstadoPizarra::PulsadoP1 : EstadoPizarra::PulsadoP2;
        // Both boards take on the presser's state, not just the board on the presser's side.
        EXPECT_EQ(rig.Pizarra(1), pulsado);
        EXPECT_EQ(rig.Pizarra(2), pulsado);
        EXPECT_TRUE(rig.Visible(c.pulsa == 1 ? "PulsadoAbajo" : "PulsadoArriba"));
        EXPECT_FALSE(rig.Visible(c.pulsa == 1 ? "PulsadoArriba" : "PulsadoAbajo"));

        rig.RunSeconds(2.1);
        EXPECT_EQ(rig.Puntos(1) + rig.Puntos(2), 0);
        EXPECT_TRUE(rig.Visible("EjercicioAbajo"));
        rig.RunSeconds(0.15);
        // The point exists from the verdict on, although the score board still reads 0 until the
        // later check.
        EXPECT_EQ(rig.Puntos(c.gana), 1);
        EXPECT_EQ(rig.Puntos(3 - c.gana), 0);
        EXPECT_FALSE(rig.Visible("EjercicioAbajo"));
        EXPECT_TRUE(rig.Visible(c.correcto ? "Verdadero" : "Falso"));
        EXPECT_FALSE(rig.Visible(c.correcto ? "Falso" : "Verdadero"));
        const std::string ganador = c.gana == 1 ? "Abajo" : "Arriba", perdedor = c.gana == 1 ? "Arriba" : "Abajo";
        EXPECT_TRUE(rig.Visible("Acierto" + ganador));
        EXPECT_TRUE(rig.Visible("Fallo" + perdedor));
        EXPECT_FALSE(rig.Visible("Acierto" + perdedor));
        EXPECT_FALSE(rig.Visible("Fallo" + ganador));
        EXPECT_EQ(rig.Pizarra(c.gana), EstadoPizarra::Punto);
        // The losing board goes back to neutral, so only the winner's board stands out.
        EXPECT_EQ(rig.Pizarra(3 - c.gana), EstadoPizarra::Neutral);
        EXPECT_EQ(rig.TextOf("Puntos" + ganador), "0");  // counted on the board a second later

        rig.RunSeconds(1);
        EXPECT_EQ(rig.TextOf("Puntos" + ganador), "1");
        EXPECT_EQ(rig.TextOf("Puntos" + perdedor), "0");
        EXPECT_FALSE(rig.Visible("Acierto" + ganador));
        EXPECT_FALSE(rig.Visible("Verdadero"));
        EXPECT_FALSE(rig.Visible("Falso"));
        EXPECT_EQ(rig.game().DumpSection()[c.gana == 1 ? "bottom" : "top"], 1);
        // The next statement comes 4 s after the judgement.
        ASSERT_TRUE(rig.EsperarEjercicio(4));
        // Judgement falls 2.2 s after the press and the next statement 4 s after that, so 6.2 s in
        // all.
        EXPECT_NEAR(engine::Time::time() - tPulsado, 2.2 + 4, 0.05);
    }
}

// The steps add up along the two limits: 2.5 + 2.4 = 4.9 s is still open and 5.05 s is closed;
// 6.35 s is still the old round and 6.5 s the next.
TEST(MatesMatchTest, NobodyPressingClosesTheStatementAfterFiveSecondsAndTheNextComesOneAndAHalfSecondsLater) {
    MatesRig rig;
    Start(rig);
    const int ronda = rig.game().numRonda();
    // A hidden bar counts as width 0, so the check after the time-out holds whether the bar is
    // hidden or shrunk to nothing.
    const auto barra = [&] { return rig.Visible("Tiempo") ? rig.game().imgTiempo->size.x : 0.0f; };
    const float llena = barra();
    // A little of the time may already have run when Start returns, hence 95 per cent and not the
    // full width.
    EXPECT_GT(llena, 0.95f * rig.game().anchoTiempo);
    EXPECT_TRUE(rig.game().botP1->IsInteractable());
    rig.RunSeconds(2.5);
    EXPECT_NEAR(barra(), llena / 2, 0.05f * llena);
    rig.RunSeconds(2.4);
    EXPECT_TRUE(rig.game().ejercicioAbierto());
    rig.RunSeconds(0.15);
    EXPECT_FALSE(rig.game().ejercicioAbierto());
    EXPECT_EQ(barra(), 0);
    EXPECT_FALSE(rig.game().botP1->IsInteractable());
    // A press after the time-out must neither score nor light the presser's marker.
    rig.Pulsar(2);
    EXPECT_EQ(rig.Puntos(1) + rig.Puntos(2), 0);
    EXPECT_FALSE(rig.Visible("PulsadoArriba"));
    rig.RunSeconds(1.3);
    EXPECT_EQ(rig.game().numRonda(), ronda);
    rig.RunSeconds(0.15);
    EXPECT_EQ(rig.game().numRonda(), ronda + 1);
    EXPECT_TRUE(rig.game().ejercicioAbierto());
}

TEST(MatesMatchTest, TwoFingersAtTheSameInstantGiveTheRoundToOneOfThem) {
    MatesRig rig;
    Start(rig);
    rig.TouchDown(1, rig.FindElement("BtnTrueBottom")->ScreenCenter());
    rig.TouchDown(2, rig.FindElement("BtnTrueTop")->ScreenCenter());
    // Both touches are down before this single frame runs, so the game meets them together.
    rig.RunFrames(1);
    EXPECT_FALSE(rig.game().ejercicioAbierto());
    // Unequal visibility means exactly one marker is lit.
    EXPECT_NE(rig.Visible("PulsadoAbajo"), rig.Visible("PulsadoArriba"));
    rig.TouchUp(1);
    rig.TouchUp(2);
    rig.RunSeconds(2.3);
    // The truth of the statement isn't fixed here, so only the total is known: one point, to
    // either side.
    EXPECT_EQ(rig.Puntos(1) + rig.Puntos(2), 1);
}

TEST(MatesMatchTest, APauseHoldsTheOpenStatementAndItsTime) {
    MatesRig rig;
    Start(rig);
    rig.RunSeconds(1);
    rig.PressKey(engine::KeyCode::Escape);
    const float resto = rig.game().tiempoRestante();
    EXPECT_NEAR(resto, 4, 0.1f);
    // Calls the controller directly during the pause; the statement must still be open afterwards.
    rig.game().ClickEjercicio(1);
    // Six seconds are more than the 4 left, so a clock that ran on during the pause would have
    // closed the statement.
    rig.RunSeconds(6);
    EXPECT_TRUE(rig.game().ejercicioAbierto());
    EXPECT_FLOAT_EQ(rig.game().tiempoRestante(), resto);
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(rig.game().iniciado());
    // The small margin allows for time that passes as play resumes.
    EXPECT_NEAR(rig.game().tiempoRestante(), resto, 0.07f);
    rig.Pulsar(1);
    EXPECT_TRUE(rig.Visible("PulsadoAbajo"));
}

TEST(MatesMatchTest, InSoloTheTopButtonIsHiddenAndOnlyTheComputerPressesForTheTopSide) {
    MatesRig rig;
    Start(rig, ModoJuego::Solo);
    EXPECT_EQ(rig.FindElement("BtnTrueTop"), nullptr);
    EXPECT_NE(rig.FindElement("BtnTrueBottom"), nullptr);
    EXPECT_TRUE(rig.Visible("MarcadorCPU"));
    // A press for the top side from outside is refused in Solo; the round stays open for the
    // player and the computer.
    rig.game().ClickEjercicio(2);
    EXPECT_TRUE(rig.game().ejercicioAbierto());
    EXPECT_FALSE(rig.Visible("PulsadoArriba"));
    // The computer's own press shows on its lit marker.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Visible("PulsadoArriba"); }, 60));
    EXPECT_EQ(rig.Pizarra(1), EstadoPizarra::PulsadoP2);
}

TEST(MatesMatchTest, AgainstAHumanTheTopSideFacesTheTopEdge) {
    MatesRig rig;
    Start(rig);
    // The absolute value is taken because 180 and -180 degrees are the same half turn.
    for (const std::string name : {"BtnTrueTop", "PizarraArriba", "MarcadorArriba", "PulsadoArriba"})
        EXPECT_NEAR(std::abs(rig.FindAny(name)->transform().localEulerAngles().z), 180, 0.01f) << name;
    EXPECT_FALSE(rig.Visible("MarcadorCPU"));
}

TEST(MatesMatchTest, APauseBetweenRoundsOpensNoStatementAndPressesThereCountForNothing) {
    MatesRig rig;
    Start(rig);
    ASSERT_TRUE(rig.GanarRonda(1));
    rig.RunSeconds(1.2);  // the buttons were back here before, 3 s ahead of the next statement
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(rig.game().pausado());
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(rig.game().pausado());
    // With no statement open, resuming must not mark the round as started, unlike the pause in the
    // middle of a statement above.
    EXPECT_FALSE(rig.game().iniciado());
    for (int i = 0; i < 10; ++i) {
        rig.Pulsar(1);
        rig.game().ClickEjercicio(2);
    }
    EXPECT_FALSE(rig.Visible("PulsadoAbajo"));
    // Long enough for the next statement to open, 4 s after the last judgement, and for a press
    // wrongly kept from the pause to be judged 2.2 s later.
    rig.RunSeconds(6);
    EXPECT_EQ(rig.Puntos(1), 1);
    EXPECT_EQ(rig.Puntos(2), 0);
}

TEST(MatesMatchTest, APressIsJudgedOnTheTruthOfTheStatementItWasMadeOn) {
    MatesRig rig;
    Start(rig);
    EsperarEjercicio(rig, true);
    rig.Pulsar(2);
    rig.RunSeconds(0.5);
    // Side 2 pressed on a true statement, so the point is theirs. Reading the flag again at
    // judgement would find false and give it to side 1.
    rig.game().ejercicioCorrecto = false;  // as a new statement drawn during the judgement would
    rig.RunSeconds(2);
    EXPECT_EQ(rig.Puntos(2), 1);
    EXPECT_EQ(rig.Puntos(1), 0);
}

// Both players hammer their buttons every frame and pause and resume in every wait: one point per
// statement pressed, one round at a time, and no score ever passes the target.
TEST(MatesMatchTest, PlayersWhoPressAndPauseAllTheTimeNeverPushAScorePastFive) {
    MatesRig rig;
    Start(rig);
    int pulsados = 0, ultimaRonda = rig.game().numRonda();
    bool pulsadoEnRonda = false;
    // The frame limit only keeps a match that never ends from hanging the test; the ASSERT after
    // the loop demands a real end.
    for (int frame = 0; frame < 30 * 400 && !rig.game().terminado(); ++frame) {
        Ctrl_GameMates& game = rig.game();
        if (game.numRonda() != ultimaRonda) {
            EXPECT_EQ(game.numRonda(), ultimaRonda + 1);
            ultimaRonda = game.numRonda();
            pulsadoEnRonda = false;
        }
        // Read before this frame's direct press, so a change from open to closed below is a press
        // being taken and not a time-out, which would come in RunFrames.
        const bool abierto = game.ejercicioAbierto();
        if (frame % 3 == 0) rig.TouchDown(1, game.botP1->gameObject().GetComponent<engine::Image>()->ScreenCenter());
        if (frame % 3 == 1) rig.TouchUp(1);
        // The side alternates from frame to frame, so both get the chance to press first.
        game.ClickEjercicio(frame % 2 + 1);
        if (abierto && !game.ejercicioAbierto()) {
            EXPECT_FALSE(pulsadoEnRonda);
            pulsadoEnRonda = true;
            ++pulsados;
        }
        // Two presses of Escape pause and resume at once, and only while no statement is open,
        // which is where a resume could disturb the waits between rounds.
        if (!abierto && frame % 40 == 0) {
            rig.PressKey(engine::KeyCode::Escape);
            rig.PressKey(engine::KeyCode::Escape);
        }
        EXPECT_LE(game.PuntosAbajo(), 5);
        EXPECT_LE(game.PuntosArriba(), 5);
        rig.RunFrames(1);
    }
    ASSERT_TRUE(rig.game().terminado());
    // Each press taken is worth exactly one point, for one side or the other; time-outs add none.
    EXPECT_EQ(rig.Puntos(1) + rig.Puntos(2), pulsados);
    EXPECT_EQ(std::max(rig.Puntos(1), rig.Puntos(2)), 5);
}

TEST(MatesMatchTest, TheFifthPointEndsTheMatchOnceWithTheFinalScoreOnTheBoard) {
    MatesRig rig;
    Start(rig);
    ASSERT_TRUE(rig.game().asMusica && rig.game().asMusica->isPlaying() && rig.game().asMusica->loop);
    for (int punto = 0; punto < 4; ++punto) ASSERT_TRUE(rig.GanarRonda(1));
    ASSERT_TRUE(rig.EsperarEjercicio());
    // Gives side 1 the point whatever the truth: they press a true statement themselves, or side 2
    // presses a false one and loses it.
    rig.Pulsar(rig.game().ejercicioCorrecto ? 1 : 2);
    rig.RunSeconds(2.25);
    ASSERT_TRUE(rig.game().terminado());
    // The last point is on the score board right after the verdict, without the one-second delay
    // of the earlier rounds.
    EXPECT_EQ(rig.TextOf("PuntosAbajo"), "5");
    EXPECT_EQ(rig.TextOf("PuntosArriba"), "0");
    for (const auto& ficha : rig.game().lFichas[0]) EXPECT_EQ(ficha->color, palette::kBottom);
    // The end window comes later than the end itself, so the players see the final board first.
    EXPECT_FALSE(rig.EndWindowShowing());
    EXPECT_FALSE(rig.game().asMusica && rig.game().asMusica->isPlaying());
    rig.RunSeconds(1.4);
    EXPECT_TRUE(rig.EndWindowShowing());  // 3.7 s after the press
    EXPECT_EQ(rig.game().ventanaFin->puntosP1, 5);
    EXPECT_EQ(rig.game().ventanaFin->puntosP2, 0);

    // Asked again, it changes nothing; nothing more happens on the table.
    const int ronda = rig.game().numRonda();
    // Asking again still answers that the match is over, but must not add points or restart the
    // ending.
    EXPECT_TRUE(rig.game().ComprobarFinPartida());
    // Well past the 4 s gap between rounds, so a next round still waiting would have started by
    // now.
    rig.RunSeconds(10);
    EXPECT_EQ(rig.game().numRonda(), ronda);
    EXPECT_FALSE(rig.game().ejercicioAbierto());
    EXPECT_EQ(rig.Puntos(1), 5);
    EXPECT_EQ(rig.TextOf("PuntosAbajo"), "5");
    EXPECT_EQ(rig.game().ventanaFin->puntosP1, 5);
}

TEST(MatesMatchTest, TheLessonSaysToPressOnlyWhenTheStatementIsRightInEveryLanguage) {
    const std::pair<LanguageCode, const char*> kLenguas[] = {
        {LanguageCode::EN, "only when"},    {LanguageCode::ES, "solo cuando"}, {LanguageCode::FR, "seulement quand"},
        {LanguageCode::PT, "só quando"},     {LanguageCode::RU, "только когда"}, {LanguageCode::DE, "nur, wenn"},
        {LanguageCode::IT, "solo quando"},   {LanguageCode::ID, "hanya kalau"}};
    MatesRig rig;
    for (const auto& [lengua, dice] : kLenguas) {
        // The language is set before the text is fetched, so each lesson is read in its own
        // language and checked for that language's "only when" wording.
        GameManager::Instance->language_ = lengua;
        const std::string leccion = GameManager::Instance->GetTraduccion("tuto_mates");
        SCOPED_TRACE(leccion);
        EXPECT_NE(leccion.find(dice), std::string::npos);
        EXPECT_EQ(leccion.find('?'), std::string::npos);  // no question of right or wrong
    }
}

}  // namespace
}  // namespace duo
