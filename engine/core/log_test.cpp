#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {

class LogFileTest : public ::testing::Test {
protected:
    LogFileTest() {
        Log::SetEchoToStderr(false);
        Log::ClearRecent();
    }
    ~LogFileTest() override { Log::SetFile({}); }
    testing::ScratchFolder folder;
};

TEST_F(LogFileTest, LinesReachTheFileWithTheirLevel) {
    const std::filesystem::path file = folder.path() / "duo-arcade.log";
    Log::SetFile(file);
    Log::Info("started");
    Log::Error("broken");
    Log::SetFile({});
    std::ifstream in(file);
    const std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, "[info] started\n[error] broken\n");
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedIsSaidOnceWithItsReason) {
    Log::SetFile(folder.path());  // a folder, which no one can open for writing, root included
    const std::vector<std::string> lines = Log::Recent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Developer log not written to " + folder.path().string() + ": Is a directory");
}

}  // namespace
}  // namespace engine
