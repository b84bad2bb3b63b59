/*
 * Drives the menu through a frame rig, pressing buttons by name and keys by code, then checks the
 * menu's state, the stored settings and the audio sources. The fixture loads the menu scene before
 * each of its tests, so they begin at the start screen. The rate prompt test builds its own rigs
 * instead, because it needs two runs that share one data folder.
 */
#include <gtest/gtest.h>

#include "app/ctrl_menu.hpp"
#include "app/ctrl_settings.hpp"
#include "app/frame_scenes.hpp"
#include "frame/game_manager.hpp"
#include "audio/audio_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/settings_store.hpp"
#include "engine/ui/text.hpp"
#include "tests/frame_rig.hpp"

namespace duo {
namespace {

using testing::FrameRig;

class MenuTest : public ::testing::Test {
protected:
    // A new fixture is built for each test, so none continues from the screen that another one
    // left open.
    MenuTest() { rig.LoadScene(kMenuScene); }
    Ctrl_Menu& menu() { return *Ctrl_Menu::Instance; }
    FrameRig rig;
};

// The two presses go from "inicio" to "lista_juegos" to "opciones_juego". Each Escape undoes one
// step, and the third, with no screen left to go back to, asks the program to quit.
TEST_F(MenuTest, EscapeWalksBackOneScreenAndQuitsFromTheStart) {
    rig.Press("BtnAllGames");
    rig.Press("BtnGame_Sumo");
    EXPECT_EQ(menu().estadoAct, "opciones_juego");
    EXPECT_EQ(GameManager::Instance->juegoAct, Juego::Sumo);
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(menu().estadoAct, "lista_juegos");
    EXPECT_FALSE(menu().vModoJuego->activeSelf());
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(menu().estadoAct, "inicio");
    // Checked before the third Escape, so that a quit raised one step too early fails here.
    EXPECT_FALSE(rig.app().QuitRequested());
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(rig.app().QuitRequested());
}

TEST_F(MenuTest, ClosingTheChampionshipWindowReturnsToTheStart) {
    rig.Press("BtnChampionship");
    EXPECT_EQ(menu().estadoAct, "opciones_torneo");
    EXPECT_TRUE(rig.Find("VsCampeonato") != nullptr);
    rig.Press("BtnCloseMode");
    EXPECT_EQ(menu().estadoAct, "inicio");
}

TEST_F(MenuTest, ChoosingAGameAndOnePlayerLoadsItInSolo) {
    rig.Press("BtnAllGames");
    rig.Press("BtnGame_PingPong");
    EXPECT_EQ(rig.Find("GameName")->GetComponent<engine::Text>()->text, "Ping-Pong");
    rig.Press("Btn1Player");
    EXPECT_EQ(GameManager::Instance->modoJuegoAct, ModoJuego::Solo);
    // One started game counts as 1 in the stored "num_juegos", the same key that the rate prompt
    // test sets by hand.
    EXPECT_EQ(rig.settings().GetInt("num_juegos"), 1);
}

// Both windows open over the start screen, where an Escape that reached the menu would ask to
// quit. The quit checks therefore show that the window alone took the key.
TEST_F(MenuTest, EscapeIsLeftToTheSettingsWindowAndTheRatePrompt) {
    rig.Press("BtnSettings");
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(menu().vSettings->activeSelf());
    EXPECT_FALSE(rig.app().QuitRequested());

    GameManager::Instance->MostrarRate();
    rig.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(GameManager::Instance->RateAbierto());
    EXPECT_FALSE(rig.app().QuitRequested());
    // Closing the prompt with Escape counts as an answer and is stored as one.
    EXPECT_EQ(rig.settings().GetInt("rate_mostrado"), 1);
}

// The first rig lives in an inner block, so it is destroyed before the second one opens the same
// folder.
TEST(RatePromptTest, ShowsOnEveryMenuVisitAfterAGameUntilAnsweredAndNeverAfterARestart) {
    engine::testing::ScratchFolder folder;
    testing::FrameRigOptions options;
    options.dataDir = folder.path();
    {
        FrameRig rig(options);
        rig.LoadScene(kMenuScene);
        EXPECT_FALSE(GameManager::Instance->RateAbierto());  // no game played yet
        rig.settings().SetInt("num_juegos", 1);
        rig.LoadScene(kMenuScene);
        EXPECT_TRUE(GameManager::Instance->RateAbierto());
        GameManager::Instance->vRate->SetActive(false);  // left open and unanswered: it comes back
        rig.LoadScene(kMenuScene);
        EXPECT_TRUE(GameManager::Instance->RateAbierto());
        rig.Press("BtnRateYes");
        EXPECT_EQ(rig.app().storeReviewRequests, 1);
        rig.LoadScene(kMenuScene);
        EXPECT_FALSE(GameManager::Instance->RateAbierto());
    }
    FrameRig restarted(options);
    restarted.LoadScene(kMenuScene);
    EXPECT_FALSE(GameManager::Instance->RateAbierto());
}

TEST_F(MenuTest, LanguageArrowsWrapBothWaysAndButtonsStoreTheChoice) {
    rig.Press("BtnSettings");
    Ctrl_Settings& settings = *rig.Find("VentanaSettings")->GetComponent<Ctrl_Settings>();
    // The two lists are parallel: position 2 holds both DE and "Deutsch", so they have to be
    // replaced together.
    settings.lIdiomas = {LanguageCode::ES, LanguageCode::FR, LanguageCode::DE};
    settings.aIdiomas = {"Español", "Français", "Deutsch"};
    // EN is not offered: the arrows count from position 0.
    settings.ClickCambiarIdioma(1);
    // The steps go from position 0 to 1 (FR), then 2 (DE), then round to 0 (ES). One step back
    // from 0 lands on 2 (DE) again.
    EXPECT_EQ(GameManager::Instance->language_, LanguageCode::FR);
    settings.ClickCambiarIdioma(1);
    settings.ClickCambiarIdioma(1);
    EXPECT_EQ(GameManager::Instance->language_, LanguageCode::ES);  // wrapped forwards
    settings.ClickCambiarIdioma(-1);
    EXPECT_EQ(GameManager::Instance->language_, LanguageCode::DE);  // and backwards
    EXPECT_EQ(settings.txtIdioma->text, "Deutsch");
    EXPECT_EQ(rig.settings().GetString("idioma"), "DE");
    // On the disk at once: a game killed now keeps the choice.
    EXPECT_EQ(engine::SettingsStore(rig.dataDir() / "settings.json").GetString("idioma"), "DE");
    // The argument here is a position, not a step: 1 is FR, whereas a step of 1 from DE would give
    // ES.
    settings.ClickIdioma(1);
    EXPECT_EQ(engine::SettingsStore(rig.dataDir() / "settings.json").GetString("idioma"), "FR");
}

TEST_F(MenuTest, SoundOffSilencesTheTuneAtOnceAndNewSoundsStartSilent) {
    AudioManager& audio = *AudioManager::Instance;
    ASSERT_FALSE(audio.fxSources_.empty());
    engine::AudioSource* tune = audio.fxSources_.front().get();
    // The loop flag tells the menu tune from a click, and a looping source keeps playing, so the
    // manager does not remove it during the test.
    ASSERT_TRUE(tune && tune->loop);
    rig.Press("BtnSettings");
    rig.Press("BtnSoundOff");
    EXPECT_EQ(tune->volume(), 0);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(rig.settings().GetInt("audio_on", -1), 0);
    SourceRef fresh = audio.PlayClick(1);
    EXPECT_EQ(fresh->volume(), 0);
    // Sound off means volume 0, not stopped, which is why the tune can be heard again as soon as
    // the switch goes back on.
    EXPECT_TRUE(fresh->isPlaying());
    rig.Press("BtnSoundOn");
    EXPECT_EQ(tune->volume(), 1);
    EXPECT_EQ(rig.settings().GetInt("audio_on", -1), 1);
}

}  // namespace
}  // namespace duo
