/*
 * Plays short scripts in a test engine and checks their effect on a button, on keys and on files.
 * The fixture loads a small scene, Play parses the text and gives the player to the engine, and
 * the tests then advance frames through the rig before they look at results.
 */
#include "tools/script/script_player.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/testing/test_rig.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"

namespace duo {
namespace {

// A canvas with one button that counts its clicks in the settings, and a hidden one.
void BuildButtonScene(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& button = scene.CreateObject("BtnTest", &canvas.transform());
    button.transform().SetLocalPosition({700, 400, 0});
    button.AddComponent<engine::Image>().size = {240, 140};
    button.AddComponent<engine::Button>().AddListener(
        [] { engine::Settings().SetInt("clicks", engine::Settings().GetInt("clicks") + 1); });
    engine::GameObject& hidden = scene.CreateObject("BtnHidden", &canvas.transform());
    hidden.AddComponent<engine::Image>();
    // The object exists under its name but is inactive, which is the case a press must refuse.
    hidden.SetActive(false);
}

class ScriptPlayerTest : public ::testing::Test {
protected:
    ScriptPlayerTest() {
        rig.engine().Service<engine::UIEventSystem>();
        rig.RegisterScene("Scenes/ButtonTest", BuildButtonScene);
        rig.LoadScene("Scenes/ButtonTest");
    }

    // The engine owns the player, so the returned reference is good only while the rig lives. The
    // name run.txt is what failure messages begin with.
    ScriptPlayer& Play(const std::string& text) {
        ScriptParse parsed = ParseScript(text, "run.txt");
        EXPECT_TRUE(parsed.script) << parsed.error;
        auto player = std::make_unique<ScriptPlayer>(rig.engine(), std::move(*parsed.script), rig.dataDir());
        return rig.engine().Provide(std::move(player));
    }

    // Must stay above dumpFile, whose initialiser asks the rig for its folder.
    engine::testing::TestRig rig;
    std::filesystem::path dumpFile = rig.dataDir() / "out" / "state.json";
};

TEST_F(ScriptPlayerTest, PressClicksTheNamedButtonAndTheDumpShowsIt) {
    // The gap between the lines leaves frames for the finger to go down and come up, so the click
    // is counted before the dump is written.
    ScriptPlayer& player = Play("0.3 press BtnTest\n0.6 dump out/state.json\n");
    rig.RunSeconds(1);
    ASSERT_FALSE(player.failure()) << *player.failure();
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(rig.settings().GetInt("clicks"), 1);

    std::ifstream in(dumpFile);
    const nlohmann::json dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump["scene"], "Scenes/ButtonTest");
    EXPECT_EQ(dump["settings"]["clicks"], 1);
    EXPECT_FALSE(std::filesystem::exists(dumpFile.string() + ".tmp"));
}

TEST_F(ScriptPlayerTest, AHoldKeepsItsKeyDownForItsTimeAndATapForOneFrame) {
    Play("0.1 key hold Space 0.2\n0.5 key tap Return\n");
    int spaceFrames = 0, returnFrames = 0;
    // Thirty frames make one second. A hold from 0.1 to 0.3 is down in the frames from 0.1 up to,
    // but not including, 0.3, which gives 6. The tap sends down and up in the same BeginFrame, yet
    // must still be seen for one frame.
    for (int frame = 0; frame < 30; ++frame) {
        rig.RunFrames(1);
        spaceFrames += engine::Input::GetKey(engine::KeyCode::Space);
        returnFrames += engine::Input::GetKey(engine::KeyCode::Return);
    }
    EXPECT_EQ(spaceFrames, 6);  // 0.2 s at 30 frames a second
    EXPECT_EQ(returnFrames, 1);
}

TEST_F(ScriptPlayerTest, PressOnAnInactiveObjectStopsTheScriptAtItsLine) {
    ScriptPlayer& player = Play("0.1 tap 10 10\n0.2 press BtnHidden\n0.3 dump out/state.json\n");
    rig.RunSeconds(1);
    ASSERT_TRUE(player.failure());
    EXPECT_EQ(*player.failure(), "run.txt:2: press BtnHidden: no active UI object of that name");
    EXPECT_TRUE(rig.app().QuitRequested());
    EXPECT_FALSE(std::filesystem::exists(dumpFile));  // nothing after the failed line runs
}

}  // namespace
}  // namespace duo
