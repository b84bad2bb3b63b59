/*
 * Tests the state dump through a rig: a small component offers sections under chosen names, and
 * the collected JSON is compared with the expected values. The last test goes through files,
 * reading a written dump back and provoking a failed write.
 */
#include "engine/platform/state_dump.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/game_object.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {
namespace fs = std::filesystem;

// The section name is a plain field, so a test can make two components claim one name or claim a
// fixed field.
class Scoreboard : public Component, public StateDumpSection {
public:
    std::string section = "match";
    int goals = 0;
    std::string DumpSectionName() const override { return section; }
    nlohmann::json DumpSection() const override { return {{"goals", goals}}; }
};

class StateDumpTest : public ::testing::Test {
protected:
    // Returns the component so that the caller can go on to its game object, as the hidden case
    // does to deactivate it.
    Scoreboard& AddScoreboard(const std::string& object, const std::string& section, int goals) {
        auto& board = GameObject::Create(object).AddComponent<Scoreboard>();
        board.section = section;
        board.goals = goals;
        return board;
    }

    testing::TestRig rig;
};

// Match is created before Impostor and its 3 goals must survive the 99; Clobber must not replace
// the real settings. The inactive object adds nothing.
TEST_F(StateDumpTest, ActiveComponentsAddTheirSectionsAndNoneReplacesAnother) {
    AddScoreboard("Match", "match", 3);
    AddScoreboard("Impostor", "match", 99);
    AddScoreboard("Clobber", "settings", 1);
    AddScoreboard("Hidden", "hidden", 1).gameObject().SetActive(false);
    rig.settings().SetString("idioma", "ES");
    rig.RunFrames(1);

    const nlohmann::json dump = CollectStateDump(rig.engine());
    EXPECT_EQ(dump["match"], nlohmann::json({{"goals", 3}}));
    EXPECT_EQ(dump["settings"], nlohmann::json({{"idioma", "ES"}}));
    EXPECT_FALSE(dump.contains("hidden"));
    EXPECT_EQ(dump["frame"], 1);
    EXPECT_EQ(dump["analytics"], nlohmann::json::array());  // no log yet
}

// Four lines go in and three values come out: the empty one is skipped, and the cut-off one stays
// as a string in its place.
TEST_F(StateDumpTest, AnalyticsLinesAreJsonValuesAndADamagedLineStaysAsText) {
    std::ofstream(rig.dataDir() / "analytics.jsonl")
        << "{\"event\":\"a\"}\n\n{\"event\":\"b\",\"n\":2}\n{\"event\":\"c\n";
    const nlohmann::json dump = CollectStateDump(rig.engine());
    EXPECT_EQ(dump["analytics"], nlohmann::json::parse(R"([{"event":"a"},{"event":"b","n":2},"{\"event\":\"c"])"));
}

TEST_F(StateDumpTest, WriteReplacesTheFileWholeAndReportsAFailure) {
    const fs::path file = rig.dataDir() / "dumps" / "state.json";
    // The `dumps` folder does not exist yet, so this first write also has to create it. The second
    // write comes two frames later, and reading frame 2 back shows that it replaced the first.
    ASSERT_TRUE(WriteStateDump(rig.engine(), file));
    rig.RunFrames(2);
    ASSERT_TRUE(WriteStateDump(rig.engine(), file));
    std::ifstream in(file);
    EXPECT_EQ(nlohmann::json::parse(in)["frame"], 2);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));

    // An ordinary file stands where the parent folder should be, so the folder cannot be made and
    // the write must report false.
    std::ofstream(rig.dataDir() / "plain-file") << "x";
    EXPECT_FALSE(WriteStateDump(rig.engine(), rig.dataDir() / "plain-file" / "state.json"));
}

}  // namespace
}  // namespace engine
