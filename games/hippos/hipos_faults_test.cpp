// The ways a Hippos match could go wrong, each played through: balls that leave the table and hold the
// cap for good, a ball eaten twice, eating outside play, a computer that bites on after the end, and a
// developer key that acts at any time; and a lesson that tells the rule.
#include <gtest/gtest.h>

#include "engine/physics2d/circle_collider_2d.hpp"
#include "frame/game_manager.hpp"
#include "games/hippos/ctrl_indicador_puntos_hipo.hpp"
#include "games/hippos/hipos_test_rig.hpp"

namespace duo {
namespace {

using testing::HiposRig;

// Each test gets its own rig, and so its own match. The helpers use ASSERT, which leaves only the
// helper when it fails, not the test that called it.
class HiposFaultsTest : public ::testing::Test {
protected:
    Ctrl_GameHipos& game() { return rig.game(); }
    void Start(ModoJuego modo) {
        rig.Play(modo);
        ASSERT_TRUE(rig.RunUntilRunning());
    }
    // Bottom hippo at 99 eats a ball worth 1: the match is over.
    void GanaAbajo(Ctrl_PelotaHipo& pelota) {
        // One point short of the target, so a single ball worth 1 decides the match.
        game().SetPuntos(Side::Bottom, 99);
        pelota.iValor = 1;
        HiposRig::Poner(pelota, HiposRig::CentroBoca(2));
        rig.Tap(2);
        // The ball already lies where the mouth will open, so the match has to be over by the time
        // the jaws shut at kCierra.
        ASSERT_TRUE(rig.RunUntilOver(hipos::kCierra));
    }

    HiposRig rig;
};

TEST_F(HiposFaultsTest, BallsThatLeaveTheTableLeaveTheCountAndTheLaunchersFillItAgain) {
    Start(ModoJuego::MultiLocal);
    ASSERT_TRUE(rig.RunUntil([&] { return game().numPelotas() == game().maxPelotas; }, 30));
    std::vector<Ctrl_PelotaHipo*> enJuego = rig.pelotasEnJuego();
    // Six balls are needed: five are moved off the table and a sixth is destroyed directly.
    ASSERT_GE(enJuego.size(), 6u);
    rig.HacerNegra(*enJuego[0]);
    const int negras = game().contNegros;
    // One point off each of the four sides and one off a corner, so both axes and both signs of
    // the limit test are used.
    const glm::vec2 fuera[] = {{9, 0}, {-9, 3}, {0, 9}, {1, -9}, {-8, -8}};
    std::vector<engine::Ref<Ctrl_PelotaHipo>> idas;
    for (std::size_t i = 0; i < std::size(fuera); ++i) {
        HiposRig::Poner(*enJuego[i], fuera[i]);
        // The refs turn empty when their balls are destroyed, which the raw pointers in enJuego
        // cannot show.
        idas.emplace_back(enJuego[i]);
    }
    engine::Destroy(enJuego[5]->gameObject());  // gone any other way
    idas.emplace_back(enJuego[5]);
    rig.RunFrames(2);
    for (const auto& ida : idas) EXPECT_FALSE(ida);
    // Six balls gone from a full table of 20 leave 14. The list's size is checked as well, since
    // an entry left behind would keep a launcher from filling the place.
    EXPECT_EQ(game().numPelotas(), 14);
    EXPECT_EQ(game().lPelotas.size(), 14u) << "no dead entry holds a place";
    EXPECT_EQ(game().contNegros, negras - 1);
    EXPECT_TRUE(rig.RunUntil([&] { return game().numPelotas() == game().maxPelotas; }, 10));
}

TEST_F(HiposFaultsTest, ABallIsEatenOnceWhenBothMouthsOrTwoStepsMeetIt) {
    Start(ModoJuego::MultiLocal);
    std::vector<Ctrl_PelotaHipo*> una = rig.SoloEstas(1);
    ASSERT_EQ(una.size(), 1u);
    Ctrl_PelotaHipo& pelota = *una.front();
    // A black ball shows a double meal twice over: the score would reach -2 and the black count
    // would fall below 0.
    rig.HacerNegra(pelota);
    ASSERT_EQ(game().contNegros, 1);
    for (int iJugador : {1, 2}) rig.hipo(iJugador).ActivarColliderComer();
    engine::Collider2D& forma = *pelota.collider;
    // The handler is called directly, so the order of the contacts is fixed and does not hang on
    // how the physics step reports them.
    rig.hipo(2).OnTriggerEnter2D(forma);
    rig.hipo(1).OnTriggerEnter2D(forma);  // the other mouth, in the same step
    rig.hipo(2).OnTriggerEnter2D(forma);  // the same mouth, in a second step of the frame
    EXPECT_EQ(game().PuntosAbajo(), -1);
    EXPECT_EQ(game().PuntosArriba(), 0);
    EXPECT_EQ(game().contNegros, 0);
    // Long enough for the ball's destruction, which calls QuitarPelota again, and for the label's
    // random delay of up to 0.2 seconds. A second label would mean that a second contact had
    // scored.
    rig.RunSeconds(0.4);
    EXPECT_EQ(game().contNegros, 0);
    EXPECT_EQ(game().numPelotas(), 0);
    EXPECT_EQ(rig.engine().FindComponents<Ctrl_IndicadorPuntosHipo>().size(), 1u);
}

TEST_F(HiposFaultsTest, MouthsStartClosedAndEatNothingBeforeThePlayStarts) {
    rig.Play(ModoJuego::MultiLocal);
    for (int iJugador : {1, 2}) EXPECT_FALSE(rig.hipo(iJugador).bocaAbierta());
    // Balls enter play during the countdown, so there is something to eat before the match runs.
    ASSERT_TRUE(rig.RunUntil([&] { return !rig.pelotasEnJuego().empty(); }, 2));
    ASSERT_FALSE(game().iniciado()) << "still in the countdown";
    Ctrl_PelotaHipo& pelota = *rig.pelotasEnJuego().front();
    const engine::Ref<Ctrl_PelotaHipo> ref(pelota);
    HiposRig::Poner(pelota, HiposRig::CentroBoca(2));
    // Opened by hand, the mouth passes the bocaAbierta check, which leaves the running match as
    // the condition under test.
    rig.hipo(2).ActivarColliderComer();  // a mouth left open
    rig.RunFrames(3);
    EXPECT_TRUE(ref);
    EXPECT_EQ(game().PuntosAbajo(), 0);
}

TEST_F(HiposFaultsTest, ABiteUnderWayAtTheEndEatsNothing) {
    Start(ModoJuego::MultiLocal);
    std::vector<Ctrl_PelotaHipo*> dos = rig.SoloEstas(2);
    ASSERT_EQ(dos.size(), 2u);
    const engine::Ref<Ctrl_PelotaHipo> sobra(dos[1]);
    // This ball waits under the top mouth, which would eat it if opening were enough.
    HiposRig::Poner(*dos[1], HiposRig::CentroBoca(1));
    game().SetPuntos(Side::Bottom, 99);
    dos[0]->iValor = 1;
    HiposRig::Poner(*dos[0], HiposRig::CentroBoca(2));
    // The bottom hippo starts one frame ahead, so its mouth opens first and ends the match while
    // the top hippo's bite is still under way.
    rig.TouchDown(1, HiposRig::EnMitad(2));
    rig.RunFrames(1);
    rig.TouchDown(2, HiposRig::EnMitad(1));  // the top hippo's bite starts a frame after the bottom one's
    rig.RunFrames(1);
    ASSERT_TRUE(rig.hipo(1).comiendo);
    ASSERT_TRUE(rig.RunUntilOver(hipos::kCierra));
    // The top bite is played to its end, so its mouth has opened and shut over the ball before the
    // checks. Checking sooner could pass without the case having come up.
    ASSERT_TRUE(rig.RunUntil([&] { return !rig.hipo(1).comiendo; }, 1));
    EXPECT_TRUE(sobra) << "the top mouth opened over it after the end";
    EXPECT_EQ(game().PuntosArriba(), 0);
    EXPECT_EQ(game().PuntosAbajo(), 100);
}

TEST_F(HiposFaultsTest, TheComputerBitesWhilePlayRunsAndStopsAtTheEndAsTheLaunchersDo) {
    Start(ModoJuego::Solo);
    EXPECT_TRUE(rig.hipo(1).cpu);
    rig.RunSeconds(3);
    // This count is the baseline for the pause: three more seconds behind the pause window must
    // add nothing to it.
    const int bocados = rig.hipo(1).bocados();
    EXPECT_GE(bocados, 3);
    rig.PressKey(engine::KeyCode::Escape);
    rig.RunSeconds(3);
    EXPECT_EQ(rig.hipo(1).bocados(), bocados) << "it waits while paused";
    rig.PressKey(engine::KeyCode::Escape);

    ASSERT_TRUE(rig.RunUntilBalls(1, 2));
    GanaAbajo(*rig.pelotasEnJuego().front());
    // A bite under way at the end may still finish, so the counts that must stay fixed are taken a
    // second later.
    rig.RunSeconds(1);
    const int alFinal = rig.hipo(1).bocados();
    const std::size_t bolas = rig.pelotas().size();
    // Far longer than the computer's longest random wait, so a turn still running after the end
    // would show as a new bite.
    rig.RunSeconds(8);
    EXPECT_EQ(rig.hipo(1).bocados(), alFinal);
    EXPECT_FALSE(rig.hipo(1).comiendo);
    EXPECT_EQ(rig.pelotas().size(), bolas) << "no launcher makes a ball after the end";
    EXPECT_TRUE(rig.EndWindowShowing());
}

TEST_F(HiposFaultsTest, TheShakeKeyIsADebugKeyThatActsOnlyWhilePlayRuns) {
    Start(ModoJuego::MultiLocal);
    std::vector<Ctrl_PelotaHipo*> quietas = rig.SoloEstas(3);
    ASSERT_EQ(quietas.size(), 3u);
    const auto parar = [&] {
        float x = -2;
        // x grows before it is used, so the three balls go to -1, 0 and 1, all at height 0.8.
        for (Ctrl_PelotaHipo* p : quietas) HiposRig::Poner(*p, {x += 1, 0.8f});
    };
    const auto enMarcha = [&] {
        int n = 0;
        // Each comparison adds 0 or 1. The 0.5 threshold keeps a slight drift from counting as a
        // shake.
        for (Ctrl_PelotaHipo* p : quietas) n += glm::length(p->body()->velocity()) > 0.5f;
        return n;
    };
    parar();
    rig.PressKey(engine::KeyCode::Escape);
    rig.PressKey(engine::KeyCode::R);
    rig.PressKey(engine::KeyCode::Escape);
    // Play runs again for two frames before the check, so a push held back during the pause would
    // show as movement here.
    rig.RunFrames(2);
    EXPECT_EQ(enMarcha(), 0) << "nothing shakes behind the pause window";
    rig.PressKey(engine::KeyCode::R);
    rig.RunFrames(2);
#ifndef NDEBUG
    // The key works only in builds without NDEBUG, where all three balls must move; with NDEBUG
    // the same press must move none.
    EXPECT_EQ(enMarcha(), 3);
#else
    EXPECT_EQ(enMarcha(), 0);
#endif
}

TEST_F(HiposFaultsTest, TheLessonTellsTheRuleInEveryLanguage) {
    // Each entry is only the part of the lesson that states the target, so the wording around it
    // can change without breaking the test. The 100 goes with the scores of 99 set in the tests
    // above.
    const std::pair<LanguageCode, const char*> kLenguas[] = {
        {LanguageCode::EN, "First to 100 points"},      {LanguageCode::ES, "primero a 100 puntos"},
        {LanguageCode::FR, "premier à 100 points"},     {LanguageCode::PT, "primeiro a 100 pontos"},
        {LanguageCode::RU, "первым наберёт 100 очков"}, {LanguageCode::DE, "zuerst 100 Punkte"},
        {LanguageCode::IT, "primo a 100 punti"},        {LanguageCode::ID, "pertama mencapai 100 poin"}};
    for (const auto& [lengua, dice] : kLenguas) {
        GameManager::Instance->language_ = lengua;
        const std::string leccion = GameManager::Instance->GetTraduccion("tuto_hipopotamos");
        SCOPED_TRACE(leccion);
        EXPECT_NE(leccion.find(dice), std::string::npos);
    }
}

}  // namespace
}  // namespace duo
