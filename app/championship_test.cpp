// The championship: the rounds and their books, the progress shown on the end window, the final screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/ctrl_fin_championship.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/image.hpp"
#include "frame/game_manager.hpp"
#include "frame/game_registry.hpp"
#include "frame/palette.hpp"
#include "frame/scene_names.hpp"
#include "match/ctrl_progreso_torneo.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"
#include "match/match_controller.hpp"
#include "tests/frame_rig.hpp"

namespace duo {
namespace {

using testing::FrameRig;

// Runs the real scenes through a FrameRig but skips the matches: Start enters the championship, a
// test may then write the GameManager's round books by hand, and EndRound opens the end window
// with a made-up result. That puts any round, even the last, within reach in a few frames.
class ChampionshipTest : public ::testing::Test {
protected:
    GameManager& manager() { return *GameManager::Instance; }
    // Searched for again at each call, so it follows the scene change between rounds. The result
    // is dereferenced at once: call it where a match is loaded.
    MatchController& match() { return *rig.engine().FindComponent<MatchController>(); }
    Ctrl_VentanaFinJuego& endWindow() { return *match().ventanaFin; }
    // Starts a championship as the menu does, and plays to the first round's countdown.
    void Start(ModoJuego modo = ModoJuego::MultiLocal) {
        rig.Play(Juego::Championship, modo);
        ASSERT_NE(rig.engine().FindComponent<MatchController>(), nullptr);
    }
    // The round being played ends, won by `ganador` (1 bottom, 2 top), and its end window opens.
    void EndRound(int ganador) {
        // The top player's score goes before the bottom player's: EndRound(1) passes 0 and 1,
        // EndRound(2) passes 1 and 0. The result must be in place before the window is activated.
        endWindow().SetResultado(match().tituloJuego(), nullptr, ganador == 2 ? 1 : 0, ganador == 1 ? 1 : 0);
        endWindow().gameObject().SetActive(true);
        rig.RunFrames(2);
    }

    FrameRig rig;
};

TEST_F(ChampionshipTest, EachRoundIsADifferentBuiltGameAndACountIsMadeOnlyForLoadsThatHappen) {
    Start();
    const int rondas = manager().numRondasCampeonato;
    // An id of 0 is an empty slot. Nine filled slots give 7 rounds, four give 4.
    EXPECT_EQ(rondas, std::min(7, static_cast<int>(std::count_if(
                                      manager().aJuegosCampeonato.begin(), manager().aJuegosCampeonato.end(),
                                      [](int id) { return id != 0; }))));
    EXPECT_EQ(rig.settings().GetInt("num_juegos"), 2);  // the championship and its first game
    EXPECT_EQ(JuegoName(match().juego()), JuegoName(static_cast<Juego>(manager().aJuegosCampeonato[0])));

    // A next round whose game cannot load: nothing moves on and nothing is counted.
    manager().aJuegosCampeonato[1] = static_cast<int>(Juego::SoS);
    EndRound(1);
    ASSERT_TRUE(rig.RunUntilActive("BtnNextGame", 5));
    rig.Press("BtnNextGame");
    rig.RunFrames(2);
    // The failed load must leave both books alone: the index stays on the first round and the
    // count stays at the 2 checked above.
    EXPECT_EQ(manager().indexCampeonato, 0);
    EXPECT_EQ(rig.settings().GetInt("num_juegos"), 2);
}

// Both fingers go down before a frame runs, so the button meets two presses in the same frame. One
// may count: the index goes from 0 to 1 and num_juegos from 2 to 3, where two accepted presses
// would give 2 and 4.
TEST_F(ChampionshipTest, TwoTapsOnNextGameInOneFrameMoveOnOneRound) {
    Start();
    EndRound(2);
    ASSERT_TRUE(rig.RunUntilActive("BtnNextGame", 5));
    const glm::vec2 at = rig.FindElement("BtnNextGame")->ScreenCenter();
    rig.TouchDown(1, at);
    rig.TouchDown(2, at + glm::vec2(40, 0));
    rig.RunFrames(1);
    rig.TouchUp(1);
    rig.TouchUp(2);
    rig.RunFrames(3);
    EXPECT_EQ(manager().indexCampeonato, 1);
    EXPECT_EQ(rig.settings().GetInt("num_juegos"), 3);
}

TEST_F(ChampionshipTest, TheTotalsAreTheRoundsWonAndTheProgressShowsTheRoundJustPlayed) {
    Start();
    // In this list 1 is a round won by the bottom player, 2 one won by the top player and 0 a
    // round not yet played. The index counts from zero, so 2 below is the third round.
    manager().aCampeonRondasCampeonato = {1, 2, 0, 0, 0, 0, 0};
    manager().indexCampeonato = 2;
    manager().AnotarRondaCampeonato(2);
    manager().AnotarRondaCampeonato(2);  // the same round recorded again counts once
    // The books now read 1, 2, 2, which makes 1 : 2. Adding a point at each call would have given
    // the top player 3.
    EXPECT_EQ(manager().puntosChampP1, 1);
    EXPECT_EQ(manager().puntosChampP2, 2);

    // Empties the third round again, so that the marks and totals checked below come from the end
    // window's own recording and not from the calls above.
    manager().aCampeonRondasCampeonato = {1, 2, 0, 0, 0, 0, 0};
    EndRound(2);  // round 3, won by the top player
    const Ctrl_ProgresoTorneo& progreso = *endWindow().progresoTorneo;
    const engine::Color esperado[3] = {palette::kBottom, palette::kTop, palette::kTop};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(progreso.lRellenos[static_cast<std::size_t>(i)]->color, esperado[i]) << i;
    // Rounds still to come keep white marks. Marks that are switched off are passed over, since
    // their colour is not seen.
    for (std::size_t i = 3; i < progreso.lRellenos.size(); ++i) {
        if (progreso.lRellenos[i]->gameObject().activeSelf()) {
            EXPECT_EQ(progreso.lRellenos[i]->color, engine::Color::White()) << i;
        }
    }
    // With three rounds played, the arrow at index 3 points out the fourth as the next one. A
    // championship of three rounds or fewer has no next round, so no arrow may show.
    for (std::size_t i = 0; i < progreso.lFlechas.size(); ++i)
        EXPECT_EQ(progreso.lFlechas[i]->gameObject().activeSelf(), i == 3 && manager().numRondasCampeonato > 3) << i;
    EXPECT_EQ(rig.TextOf("Total1"), "1");
    EXPECT_EQ(rig.TextOf("Total2"), "2");
    EXPECT_FALSE(rig.Find("BtnReplay")) << "a championship offers only the next game";
}

TEST_F(ChampionshipTest, AfterTheLastRoundTheFinalScreenCrownsTheChampionAndLeadsHome) {
    Start();
    // Jumps to the last round without playing the others; with seven rounds that is index 6, the
    // slot left at 0 in the list below.
    manager().indexCampeonato = manager().numRondasCampeonato - 1;
    manager().aCampeonRondasCampeonato = {1, 2, 1, 2, 1, 2, 0};
    EndRound(1);  // 4 : 3 for the bottom player, when seven rounds are played
    ASSERT_TRUE(rig.RunUntilActive("BtnNextGame", 5));
    rig.Press("BtnNextGame");
    rig.RunFrames(2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), kFinChampionshipScene);
    // This reference lives as long as the final scene: do not use it after the tap that loads the
    // menu.
    const Ctrl_FinChampionship& fin = *rig.engine().FindComponent<Ctrl_FinChampionship>();
    // The expected champion is worked out from the recorded totals, because the number of rounds
    // follows the games available and the 4 : 3 above holds for seven.
    const bool abajo = manager().puntosChampP1 > manager().puntosChampP2;
    EXPECT_EQ(fin.DumpSection()["champion"], abajo ? "bottom" : "top");
    EXPECT_EQ(rig.Find("Gana1") != nullptr, abajo);
    EXPECT_EQ(rig.Find("Gana2") != nullptr, !abajo);
    // Checked for both outcomes: either the bottom player's materials were put on, or the parts
    // kept the top player's colour that the scene gives them.
    for (const auto& parte : fin.lObj3DPintar)
        EXPECT_EQ(parte->material->baseColor, abajo ? palette::kBottom : palette::kTop);

    rig.Tap({540, 700});  // before the animation's end a touch does nothing
    rig.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kFinChampionshipScene);
    EXPECT_FALSE(rig.Find("TocaParaSalir"));
    ASSERT_TRUE(rig.RunUntil([&] { return fin.puedoSalir; }, 4));
    EXPECT_TRUE(rig.Find("TocaParaSalir"));
    rig.Tap({540, 700});
    rig.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kMenuScene);
    EXPECT_FALSE(manager().modoCampeonato) << "the menu ends the championship";
}

// Sets a 3 : 3 total by hand and loads the final scene directly, with no round played. The end
// button is pressed without waiting for puedoSalir, which holds back taps on the screen but not
// this button.
TEST_F(ChampionshipTest, ATieOfRoundsCrownsTheTopPlayerAndTheEndButtonLeavesAtOnce) {
    manager().puntosChampP1 = manager().puntosChampP2 = 3;
    manager().modoCampeonato = true;
    rig.LoadScene(kFinChampionshipScene);
    EXPECT_EQ(rig.engine().FindComponent<Ctrl_FinChampionship>()->DumpSection()["champion"], "top");
    rig.Press("BtnEndChampionship");
    rig.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kMenuScene);
}

// Builds the progress display bare, without an end window or a match, so the colours have to be
// set by hand. Two marks stand against seven round entries and the arrow list is empty: Iniciar
// must stop at the end of each list. Round 1 went to player 2 and round 2 to player 1, hence top
// colour first, then bottom.
TEST(ChampionshipProgressTest, ListsShorterThanTheRoundsArePaintedAsFarAsTheyGo) {
    FrameRig rig;
    GameManager::Instance->aCampeonRondasCampeonato = {2, 1, 0, 0, 0, 0, 0};
    GameManager::Instance->indexCampeonato = 1;
    engine::GameObject& object = engine::GameObject::Create("Progreso");
    auto& progreso = object.AddComponent<Ctrl_ProgresoTorneo>();
    for (int i = 0; i < 2; ++i)
        progreso.lRellenos.emplace_back(engine::GameObject::Create("Ronda", &object.transform()).AddComponent<engine::Image>());
    progreso.colorGana1 = palette::kBottom;
    progreso.colorGana2 = palette::kTop;
    progreso.Iniciar();  // no arrows at all, two marks of seven rounds
    EXPECT_EQ(progreso.lRellenos[0]->color, palette::kTop);
    EXPECT_EQ(progreso.lRellenos[1]->color, palette::kBottom);
}

}  // namespace
}  // namespace duo
