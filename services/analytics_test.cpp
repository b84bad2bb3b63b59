/*
 * Drives the analytics manager and its service through whole frames of a FrameRig and judges them
 * by what they leave behind: the JSON lines in the data folder, the developer log and the
 * manager's queue. The manager tests start before the service has answered, so anything done ahead
 * of RunFrames happens while it is not ready. The remote config tests prepare their file before
 * building the rig, because the rig's constructor already loads the first scene.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "services/analytics_manager.hpp"
#include "tests/frame_rig.hpp"

namespace duo {
namespace {

using testing::FrameRig;
using testing::FrameRigOptions;

// Each line has to be a complete JSON value, as parse throws on a broken one and so fails the
// test. A file that was never written gives an empty list.
std::vector<nlohmann::json> Events(const FrameRig& rig) {
    std::vector<nlohmann::json> events;
    std::ifstream in(rig.dataDir() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    return events;
}

// The manager right after the first scene has started it: its service has not answered yet.
class AnalyticsTest : public ::testing::Test {
protected:
    // Options is static because it runs while the fixture is still being constructed, before rig
    // exists.
    explicit AnalyticsTest(bool available = true) : rig(Options(available)) {}
    static FrameRigOptions Options(bool available) {
        FrameRigOptions options;
        options.analyticsAvailable = available;
        return options;
    }
    // Must stay declared above analytics: members are initialised in declaration order, and the
    // manager's Instance is there to dereference only after the rig has loaded the first scene.
    FrameRig rig;
    AnalyticsManager& analytics = *AnalyticsManager::Instance;
};

// Of the three sends only two are queued. The three-part "players_2" is dropped while the service
// is not ready, so the file ends up with the GDPR event first and "tapped" second.
TEST_F(AnalyticsTest, EventsRaisedBeforeReadinessAreSentInOrderOnceReadyExceptThreePartOnes) {
    ASSERT_FALSE(analytics.IsServiceReady());
    analytics.SendEvent("GDPR", "Mostrar");
    analytics.SendEvent("players_2", "jugar", "Hockey");
    analytics.SendEvent("tapped");
    EXPECT_EQ(analytics.eventList.size(), 2u);
    rig.RunFrames(2);
    ASSERT_TRUE(analytics.IsServiceReady());
    EXPECT_TRUE(analytics.eventList.empty());
    const std::vector<nlohmann::json> events = Events(rig);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], AnalyticsService::kEventSelectContent);
    // A two-part event goes out under the shared select-content name, with its own name as the
    // parameter key and its second part as the value.
    EXPECT_EQ(events[0]["params"]["GDPR"], "Mostrar");
    EXPECT_EQ(events[1]["event"], "tapped");
}

TEST_F(AnalyticsTest, WithoutSelectContentTwoPartEventsJoinTheirNameAndValue) {
    // The switch is turned off before the event is sent, and the value then moves into the event
    // name, leaving the parameters empty.
    analytics.USE_SELECT_CONTENT_EVENTS = false;
    rig.RunFrames(2);
    analytics.SendEvent("GDPR", "Aceptar");
    const std::vector<nlohmann::json> events = Events(rig);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "GDPR_Aceptar");
    EXPECT_TRUE(events[0]["params"].empty());
}

// How many lines of the developer log name this fragment.
std::size_t LinesNaming(const std::string& fragment) {
    std::size_t count = 0;
    for (const std::string& line : engine::Log::Recent()) count += line.find(fragment) != std::string::npos;
    return count;
}

TEST_F(AnalyticsTest, AnUnwritableLogIsSaidOnceWithItsPathAndReason) {
    const std::filesystem::path file = rig.dataDir() / "analytics.jsonl";
    // A directory standing where the log file belongs makes opening it fail with a reason that the
    // message can quote. The three events sent afterwards must still add up to a single log line.
    std::filesystem::create_directory(file);
    rig.RunFrames(2);
    for (const char* name : {"tapped", "opened", "closed"}) analytics.SendEvent(name);
    EXPECT_EQ(LinesNaming(file.string()), 1u);
    EXPECT_TRUE(engine::Log::Contains("Analytics events not written to " + file.string() + ": Is a directory"));
}

class UnavailableAnalyticsTest : public AnalyticsTest {
protected:
    UnavailableAnalyticsTest() : AnalyticsTest(false) {}
};

TEST_F(UnavailableAnalyticsTest, AFailedCheckLeavesTheQueueAndTheManagerNotReady) {
    EXPECT_FALSE(analytics.IsServiceReady());
    analytics.SendEvent("GDPR", "Mostrar");
    rig.RunSeconds(1);
    EXPECT_FALSE(analytics.IsServiceReady());
    // The event is neither sent nor thrown away: after a second of frames it still waits in the
    // queue.
    EXPECT_EQ(analytics.eventList.size(), 1u);
    EXPECT_TRUE(engine::Log::Contains("Analytics dependencies not available"));
}

TEST(RemoteConfigTest, FetchedValuesWinOverTheDefaults) {
    engine::testing::ScratchFolder folder;
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the rig starts.
    std::ofstream(folder.path() / "remote_config.json") << R"({"cross_promo_link_ios_2p": "itms-apps://x"})";
    FrameRigOptions options;
    options.dataDir = folder.path();
    FrameRig rig(options);
    rig.RunFrames(2);
    AnalyticsService& service = *rig.engine().FindService<AnalyticsService>();
    EXPECT_EQ(service.GetValue("cross_promo_link_ios_2p"), "itms-apps://x");
    // A key the file does not mention keeps its default, so fetched values are laid over the
    // defaults and do not replace the whole set.
    EXPECT_EQ(service.GetValue("cross_promo_img_ios_2p"), AnalyticsManager::RemoteDefaults().at("cross_promo_img_ios_2p"));
    EXPECT_TRUE(engine::Log::Contains("Fetch completed successfully!"));
}

TEST(RemoteConfigTest, AnUnusableFileIsSaidWithItsPathAndReasonAndTheDefaultsStay) {
    // Each case pairs a way of spoiling the file with the text expected right after its path: JSON
    // cut off in the middle, an array in place of an object, and a directory. The parse error is
    // matched only by its beginning, which keeps the test free of the library's detailed wording.
    const std::vector<std::pair<std::function<void(const std::filesystem::path&)>, std::string>> cases{
        {[](const auto& file) { std::ofstream(file) << R"({"cross_promo_link_ios_2p": )"; }, ": [json.exception.parse_error"},
        {[](const auto& file) { std::ofstream(file) << R"(["itms-apps://x"])"; }, ": not a JSON object"},
        {[](const auto& file) { std::filesystem::create_directory(file); }, ": not a regular file"},
    };
    for (const auto& [make, reason] : cases) {
        SCOPED_TRACE(reason);
        engine::testing::ScratchFolder folder;
        const std::filesystem::path file = folder.path() / "remote_config.json";
        make(file);
        FrameRigOptions options;
        options.dataDir = folder.path();
        FrameRig rig(options);
        rig.RunFrames(2);
        EXPECT_EQ(LinesNaming(file.string()), 1u);
        EXPECT_TRUE(engine::Log::Contains("Remote values not read from " + file.string() + reason));
        const AnalyticsService& service = *rig.engine().FindService<AnalyticsService>();
        EXPECT_EQ(service.GetValue("cross_promo_link_ios_2p"), AnalyticsManager::RemoteDefaults().at("cross_promo_link_ios_2p"));
    }
}

}  // namespace
}  // namespace duo
