/*
 * Runs the manager inside a test rig and checks the language chosen at launch, the counting of
 * plays, the championship draw, the survival of the first manager and the relabelling of texts. A
 * test that needs a certain device language passes it through Device; the others take the rig's
 * defaults. State is read straight from GameManager::Instance, so a rig has to be built first.
 */
#include <set>

#include <gtest/gtest.h>

#include "frame/scene_names.hpp"
#include "frame/game_manager.hpp"
#include "frame/game_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "tests/frame_rig.hpp"
#include "texts/set_text.hpp"

namespace duo {
namespace {

using testing::FrameRig;
using testing::FrameRigOptions;

FrameRigOptions Device(const std::string& language) {
    FrameRigOptions options;
    options.deviceLanguage = language;
    return options;
}

TEST(GameManagerTest, FirstLaunchFollowsTheDeviceLanguageWithoutStoringIt) {
    struct Case {
        std::string device;
        LanguageCode expected;
        std::string sample;  // the text of "menu_todos_juegos"
    };
    // German is not among the supported languages here and must come out as English.
    for (const Case& c : {Case{"Spanish", LanguageCode::ES, "Todos los juegos"}, Case{"German", LanguageCode::EN, "All games"},
                          Case{"Brazilian Portuguese", LanguageCode::PT, ""}}) {
        FrameRig rig(Device(c.device));
        EXPECT_EQ(GameManager::Instance->language_, c.expected) << c.device;
        if (!c.sample.empty()) {
            EXPECT_EQ(GameManager::Instance->GetTraduccion("menu_todos_juegos"), c.sample);
        }
        // Following the device must leave no key behind, or a later change of the device language
        // would be ignored.
        EXPECT_FALSE(rig.settings().HasKey("idioma"));
    }
}

TEST(GameManagerTest, StoredLanguageThatNamesNoLanguageFallsBackToTheDevice) {
    engine::testing::ScratchFolder folder;
    // Italian rather than English, so that a pass cannot come from the EN that language_ starts
    // with.
    FrameRigOptions options = Device("Italian");
    options.dataDir = folder.path();
    {
        // The inner scope ends the first rig before the second opens the same data folder, so the
        // bad name is read from storage and not from memory.
        FrameRig first(options);
        first.settings().SetString("idioma", "Klingon");
        first.settings().Save();
    }
    FrameRig second(options);
    EXPECT_EQ(GameManager::Instance->language_, LanguageCode::IT);
}

TEST(GameManagerTest, EveryGameLoadCountsAndReportsAndAChampionshipCountsTwo) {
    FrameRig rig;
    rig.Play(Juego::Hockey, ModoJuego::Solo);
    EXPECT_EQ(rig.settings().GetInt("num_juegos"), 1);
    rig.Play(Juego::Championship, ModoJuego::MultiLocal);
    // 1 from Hockey, plus 1 for the championship itself and 1 for its first drawn game.
    EXPECT_EQ(rig.settings().GetInt("num_juegos"), 3);
    GameManager& manager = *GameManager::Instance;
    EXPECT_TRUE(manager.modoCampeonato);
    EXPECT_EQ(manager.juegoAct, static_cast<Juego>(manager.aJuegosCampeonato[0]));
}

TEST(GameManagerTest, ChampionshipDrawsDifferentBuiltGamesFromThePoolSevenAtMost) {
    FrameRig rig;
    GameManager& manager = *GameManager::Instance;
    for (int draw = 0; draw < 50; ++draw) {
        manager.RandomizarJuegosCampeonato();
        // Only the first numRondasCampeonato slots are drawn; the rest are zero when fewer games
        // are built. The set drops repeats, so equal sizes below prove that the rounds all differ.
        const auto rondas = manager.aJuegosCampeonato.begin() + manager.numRondasCampeonato;
        const std::set<int> games(manager.aJuegosCampeonato.begin(), rondas);
        EXPECT_EQ(games.size(), static_cast<std::size_t>(manager.numRondasCampeonato));
        EXPECT_GE(manager.numRondasCampeonato, 3);
        EXPECT_LE(manager.numRondasCampeonato, 7);
        for (int id : games) {
            EXPECT_NE(GameRegistry::Current().Find(static_cast<Juego>(id)), nullptr) << id;
            // These ids exist in Juego but are left out of the championship pool.
            for (int excluded : {3, 4, 17, 18}) EXPECT_NE(id, excluded);
        }
    }
}

TEST(GameManagerTest, ASecondManagerArrivingWithTheFirstSceneRemovesItself) {
    FrameRig rig;
    GameManager* first = GameManager::Instance;
    // These differ from the defaults, so a fresh manager taking over from the first would show.
    first->juegoAct = Juego::Sumo;
    first->language_ = LanguageCode::FR;
    rig.LoadScene(kSplashScene);
    EXPECT_EQ(GameManager::Instance, first);
    EXPECT_EQ(first->juegoAct, Juego::Sumo);
    EXPECT_EQ(first->language_, LanguageCode::FR);
    EXPECT_EQ(rig.engine().FindComponents<GameManager>(true).size(), 1u);
}

TEST(SetTextTest, LabelsRelabelInTheFrameAfterALanguageChange) {
    FrameRig rig;
    rig.LoadScene(kMenuScene);
    engine::GameObject* button = rig.Find("BtnAllGames");
    ASSERT_NE(button, nullptr);
    const SetText* label = button->transform().Find("Label")->gameObject().GetComponent<SetText>();
    EXPECT_EQ(label->GetRawText(), "All games");
    // The field is set directly and the label is told nothing; it must pick up the change within
    // the next frame.
    GameManager::Instance->language_ = LanguageCode::RU;
    rig.RunFrames(1);
    EXPECT_EQ(label->GetRawText(), "Все игры");
}

}  // namespace
}  // namespace duo
