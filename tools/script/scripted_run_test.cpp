// Runs of the real program, headless, driven by scripts: what a CI job or a developer sees.
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>


namespace duo {
namespace {
namespace fs = std::filesystem;

struct RunResult {
    // Stays -1 for a program ended by a signal, so a crash or a timeout never looks like a normal
    // exit.
    int exitCode = -1;
    std::string output;  // standard output and error together
};

class ScriptedRunTest : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side out of each other's folder. Within
    // one process the tests share the path, so it is wiped both before and after each. Only data
    // is made here; the shots folder is left to the program.
    ScriptedRunTest() : folder(fs::temp_directory_path() / ("duo-arcade-run-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
    }
    ~ScriptedRunTest() override { fs::remove_all(folder); }

    fs::path WriteScript(const std::string& text) {
        const fs::path file = folder / "run.txt";
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before a child reads it. A second call overwrites the first script.
        std::ofstream(file) << text;
        return file;
    }

    // A run still going after `limitSeconds` of the wall clock is ended by SIGALRM (exit code -1).
    RunResult Run(std::vector<std::string> args, unsigned limitSeconds = 240) {
        args.insert(args.begin(), DUO_ARCADE_PROGRAM);
        // Output goes to a file rather than a pipe: the parent waits for the child before reading,
        // and a full pipe would leave both waiting for ever.
        const fs::path log = folder / "output.txt";
        // The driver settings and the alarm are made in the child, so the test process keeps its
        // own. If the program cannot be started, the child leaves by _exit with 127, which skips
        // destructors and so leaves the fixture's folder alone.
        const pid_t child = ::fork();
        if (child == 0) {
            // Both streams are copies of one descriptor and share its file position, so neither
            // writes over the other.
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            // execv wants writable strings and a null at the end. The pointers lead into args,
            // which must not change after this.
            std::vector<char*> argv;
            for (std::string& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            ::alarm(limitSeconds);  // kept across execv
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        std::ifstream in(log);
        std::stringstream output;
        output << in.rdbuf();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output.str()};
    }

    // The 20 seconds are a backstop: the scripts run with these options have their last line at 2
    // seconds or earlier.
    std::vector<std::string> Headless(const fs::path& script) {
        return {"--headless",
                "--seconds",
                "20",
                "--data-dir",
                (folder / "data").string(),
                "--screenshot-dir",
                (folder / "shots").string(),
                "--script",
                script.string()};
    }

    fs::path folder;
};

TEST_F(ScriptedRunTest, HeadlessRunSavesAScreenshotAndAStateDump) {
    // Two log lines, one JSON object each; the dump has to return them as one array in the same
    // order.
    std::ofstream(folder / "data" / "analytics.jsonl")
        << "{\"event\":\"app_open\"}\n{\"event\":\"game_start\",\"game\":3}\n";
    const fs::path dump = folder / "shots" / "dumps" / "state.json";  // beside the screenshots
    const fs::path script =
        WriteScript("# the first screen\n0.5 screenshot menu/first.png\n1.0 dump dumps/state.json\n1.1 quit\n");
    const RunResult run = Run(Headless(script));
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // Loading the image proves that it is a readable picture and not just a file of that name. Its
    // size is half the 1080 x 1920 of script positions in each direction.
    SDL_Surface* shot = IMG_Load((folder / "shots" / "menu" / "first.png").c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    SDL_FreeSurface(shot);

    std::ifstream in(dump);
    const nlohmann::json state = nlohmann::json::parse(in);
    EXPECT_EQ(state["scene"], "Scenes/Splash");
    EXPECT_EQ(state["frame"], 30);  // the first frame of the virtual clock (1/30 s) to reach 1.0 s
    // The clock is a sum of thirty steps of 1/30, which can miss 1.0 by a rounding error.
    EXPECT_NEAR(state["realtime"].get<double>(), 1.0, 1e-6);
    EXPECT_NEAR(state["time"].get<double>(), 1.0, 1e-6);
    EXPECT_EQ(state["timeScale"], 1.0);
    EXPECT_TRUE(state["settings"].is_object());
    EXPECT_EQ(state["analytics"], nlohmann::json::parse(R"([{"event":"app_open"},{"event":"game_start","game":3}])"));
}

TEST_F(ScriptedRunTest, BadScriptLineStopsTheRunBeforeAnythingRuns) {
    const fs::path dump = folder / "shots" / "state.json";
    const RunResult run = Run(Headless(WriteScript("0 dump state.json\n\n0.5 tapp 10 10\n")));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("run.txt:3: unknown verb 'tapp'"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(dump));
}

TEST_F(ScriptedRunTest, HeadlessScriptedRunEndsAfterItsLastLineWithoutSeconds) {
    // No script here has a quit line, and the first two have no actions at all. A program that
    // waited for more would be ended by the 60-second alarm and give -1 instead of 0.
    for (const std::string text : {"", "# only a comment\n", "0.5 tap 540 960\n"}) {
        const RunResult run =
            Run({"--headless", "--data-dir", (folder / "data").string(), "--script", WriteScript(text).string()}, 60);
        EXPECT_EQ(run.exitCode, 0) << "script '" << text << "'\n" << run.output;
    }
}

TEST_F(ScriptedRunTest, PressOnAMissingObjectEndsTheRunWithItsLine) {
    const RunResult run = Run(Headless(WriteScript("0.2 tap 540 960\n0.5 press NoSuchButton\n")));
    // A script that fails while it runs gives the same exit code as one that cannot be parsed.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("run.txt:2: press NoSuchButton: no active UI object of that name"), std::string::npos)
        << run.output;
}

TEST_F(ScriptedRunTest, BadOptionsExitWithCode2) {
    const std::string script = WriteScript("1 quit\n").string();
    // Most entries are wrong by themselves, but --monkey and --script are each accepted elsewhere
    // in these tests and are refused here only as a pair.
    const std::vector<std::vector<std::string>> cases{
        {"--mode", "duo"},
        {"--seconds", "-1"},
        {"--seconds", "soon"},
        {"--device-country", "ESP"},
        {"--scene", "Scenes/Nowhere"},
        {"--script", (folder / "missing.txt").string()},
        {"--monkey", "1", "--script", script},
        {"--frobnicate"},
    };
    for (std::vector<std::string> args : cases) {
        const std::string shown = args[0] + " " + (args.size() > 1 ? args[1] : "");
        // These keep a wrongly accepted option from running for long: the run would end after a
        // second with another code. For the two bad --seconds cases a good value follows, and the
        // bad one must be refused all the same.
        args.insert(args.end(), {"--headless", "--seconds", "1", "--data-dir", (folder / "data").string()});
        EXPECT_EQ(Run(args).exitCode, 2) << shown;
    }
}

TEST_F(ScriptedRunTest, PipesNamedLikeTheDataFilesNeitherBlockTheRunNorAreReplaced) {
    const std::vector<std::string> names{"settings.json", "duo-arcade.log", "analytics.jsonl", "remote_config.json"};
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here. A program that opened one that way would hang until the 120-second alarm.
    for (const std::string& name : names) ASSERT_EQ(::mkfifo((folder / "data" / name).c_str(), 0644), 0) << name;
    const fs::path dump = folder / "shots" / "state.json";  // the dump reads the analytics log
    const RunResult run = Run(Headless(WriteScript("2 dump state.json\n")), 120);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(fs::exists(dump));
    // The name and the complaint must be on the same output line, so a message about one file
    // cannot stand in for another.
    const auto said = [&run](const std::string& name) {
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);)
            if (line.find(name) != std::string::npos && line.find("not a regular file") != std::string::npos) return true;
        return false;
    };
    for (const std::string& name : names) {
        EXPECT_TRUE(said(name)) << name << " in\n" << run.output;
        // Saving by renaming a new file over the old would leave a regular file here, so the type
        // is checked after the run.
        EXPECT_EQ(fs::status(folder / "data" / name).type(), fs::file_type::fifo) << name;
    }
}

TEST_F(ScriptedRunTest, ListScenesPrintsTheNamesSceneAccepts) {
    const RunResult run = Run({"--list-scenes"});
    EXPECT_EQ(run.exitCode, 0);
    // The newline is part of the match, so a longer name that merely starts the same does not
    // count.
    for (const char* name : {"Scenes/Splash\n", "Scenes/Menu\n", "Scenes/Hockey\n"})
        EXPECT_NE(run.output.find(name), std::string::npos) << name << " in\n" << run.output;
}

TEST_F(ScriptedRunTest, MonkeyRunEndsCleanlyAtItsTimeLimit) {
    const RunResult run =
        Run({"--headless", "--monkey", "7", "--seconds", "10", "--data-dir", (folder / "data").string()});
    // An exit code of 0 rules out both a crash and the alarm, since either would give -1.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Monkey made"), std::string::npos) << run.output;
}

// Every replay script of every game (games/<game>/scripts/*.txt): from the menu to the end window, then
// home again. A script dumps the state at the end window and, last, back at the menu.
std::vector<fs::path> ReplayScripts() {
    std::vector<fs::path> scripts;
    for (const auto& game : fs::directory_iterator(fs::path(DUO_SOURCE_DIR) / "games")) {
        const fs::path folder = game.path() / "scripts";
        if (!fs::is_directory(folder)) continue;
        for (const auto& file : fs::directory_iterator(folder))
            if (file.path().extension() == ".txt") scripts.push_back(file.path());
    }
    // Directory order is unspecified; sorting gives the tests the same order on every machine.
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

// The files a script's dump lines write, in order.
std::vector<std::string> Dumps(const fs::path& script) {
    std::vector<std::string> dumps;
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string time, verb, file;
        // Lines with fewer than three words are passed over. The check for '#' is needed for a
        // comment such as "# dump x", whose second word is also dump.
        if (words >> time >> verb >> file && verb == "dump" && time[0] != '#') dumps.push_back(file);
    }
    return dumps;
}

// Takes the parameter interface alone, because ScriptedRunTest already derives from Test and
// TestWithParam would bring in a second copy of it.
class ReplayScriptTest : public ScriptedRunTest, public ::testing::WithParamInterface<fs::path> {};

TEST_P(ReplayScriptTest, ReachesTheEndWindowAndGoesHome) {
    const fs::path& script = GetParam();
    // The fixed seed is the same for all scripts. The 900 seconds are on the run's own clock,
    // while Run's alarm still allows 240 seconds of wall time.
    const RunResult run = Run({"--headless", "--seed", "1", "--seconds", "900", "--data-dir", (folder / "data").string(),
                               "--screenshot-dir", (folder / "shots").string(), "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> dumps = Dumps(script);
    ASSERT_GE(dumps.size(), 2u) << "a dump at the end window and one back at the menu";
    bool endWindow = false;
    // Declared outside the loop so that after it the last dump is still here for the scene check.
    nlohmann::json state;
    for (const std::string& dump : dumps) {
        std::ifstream in(folder / "shots" / dump);
        // With exceptions off, a missing or broken file gives a discarded value, which is not an
        // object, so the next check can report it along with the program's output.
        state = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(state.is_object()) << dump << " was not written\n" << run.output;
        // contains comes first because indexing a non-const object with an absent key would add
        // that key.
        endWindow = endWindow || (state.contains("match") && state["match"]["endWindowActive"] == true);
        if (state.contains("match") && state["match"]["endWindowActive"] == true) {
            // The file name decides the expected mode: a script starting with multi must show
            // MultiLocal, any other Solo.
            const bool multi = script.filename().string().starts_with("multi");
            EXPECT_EQ(state["gameManager"]["modoJuegoAct"], multi ? "MultiLocal" : "Solo") << dump;
        }
    }
    EXPECT_TRUE(endWindow) << "no dump shows the end window";
    EXPECT_EQ(state["scene"], "Scenes/Menu") << "the last dump is back at the menu";
}

INSTANTIATE_TEST_SUITE_P(Games, ReplayScriptTest, ::testing::ValuesIn(ReplayScripts()), [](const auto& script) {
    // GoogleTest takes only letters, digits and underscores in these names, and they must be
    // unique. A script games/hockey/scripts/multi-1.txt becomes hockey_multi_1; two files of one
    // game that differ only in punctuation would clash.
    std::string name = script.param.parent_path().parent_path().filename().string() + "_" + script.param.stem().string();
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold.
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

}  // namespace
}  // namespace duo
