/*
 * Checks the log's file output and what it reports when a file cannot be opened. The log is shared
 * by the process, so the fixture silences standard error, clears the remembered lines and stops
 * file logging when a test ends.
 */
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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
    // The body runs before the members are destroyed, so the log lets go of its file while folder
    // still exists.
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

TEST_F(LogFileTest, AFileThatCannotBeOpenedIsSaidOnceWithItsReasonAndNeverBlocks) {
    // Neither can be opened for writing, by root either; a FIFO without a reader would block.
    const std::filesystem::path fifo = folder.path() / "fifo.log";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    for (const auto& [file, reason] : {std::pair{folder.path(), "Is a directory"}, std::pair{fifo, "not a regular file"}}) {
        // Removes the previous case's message, so that exactly one line is expected each time.
        Log::ClearRecent();
        ::alarm(30);
        // Should this call block, the alarm ends the process after 30 seconds instead of hanging
        // the test run.
        Log::SetFile(file);
        ::alarm(0);
        const std::vector<std::string> lines = Log::Recent();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], "Developer log not written to " + file.string() + ": " + reason);
    }
}

}  // namespace
}  // namespace engine
