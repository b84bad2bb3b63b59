// Runs of the real program, headless, driven by scripts: what a CI job or a developer sees.
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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
    int exitCode = -1;
    std::string output;  // standard output and error together
};

class ScriptedRunTest : public ::testing::Test {
protected:
    ScriptedRunTest() : folder(fs::temp_directory_path() / ("duo-arcade-run-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
    }
    ~ScriptedRunTest() override { fs::remove_all(folder); }

    fs::path WriteScript(const std::string& text) {
        const fs::path file = folder / "run.txt";
        std::ofstream(file) << text;
        return file;
    }

    // A run still going after `limitSeconds` of the wall clock is ended by SIGALRM (exit code -1).
    RunResult Run(std::vector<std::string> args, unsigned limitSeconds = 240) {
        args.insert(args.begin(), DUO_ARCADE_PROGRAM);
        const fs::path log = folder / "output.txt";
        const pid_t child = ::fork();
        if (child == 0) {
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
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
    std::ofstream(folder / "data" / "analytics.jsonl")
        << "{\"event\":\"app_open\"}\n{\"event\":\"game_start\",\"game\":3}\n";
    const fs::path dump = folder / "shots" / "dumps" / "state.json";  // beside the screenshots
    const fs::path script =
        WriteScript("# the first screen\n0.5 screenshot menu/first.png\n1.0 dump dumps/state.json\n1.1 quit\n");
    const RunResult run = Run(Headless(script));
    ASSERT_EQ(run.exitCode, 0) << run.output;

    SDL_Surface* shot = IMG_Load((folder / "shots" / "menu" / "first.png").c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    SDL_FreeSurface(shot);

    std::ifstream in(dump);
    const nlohmann::json state = nlohmann::json::parse(in);
    EXPECT_EQ(state["scene"], "Scenes/Splash");
    EXPECT_EQ(state["frame"], 30);  // the first frame of the virtual clock (1/30 s) to reach 1.0 s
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
    for (const std::string text : {"", "# only a comment\n", "0.5 tap 540 960\n"}) {
        const RunResult run =
            Run({"--headless", "--data-dir", (folder / "data").string(), "--script", WriteScript(text).string()}, 60);
        EXPECT_EQ(run.exitCode, 0) << "script '" << text << "'\n" << run.output;
    }
}

TEST_F(ScriptedRunTest, PressOnAMissingObjectEndsTheRunWithItsLine) {
    const RunResult run = Run(Headless(WriteScript("0.2 tap 540 960\n0.5 press NoSuchButton\n")));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("run.txt:2: press NoSuchButton: no active UI object of that name"), std::string::npos)
        << run.output;
}

TEST_F(ScriptedRunTest, BadOptionsExitWithCode2) {
    const std::string script = WriteScript("1 quit\n").string();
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
        args.insert(args.end(), {"--headless", "--seconds", "1", "--data-dir", (folder / "data").string()});
        EXPECT_EQ(Run(args).exitCode, 2) << shown;
    }
}

TEST_F(ScriptedRunTest, PipesNamedLikeTheDataFilesNeitherBlockTheRunNorAreReplaced) {
    const std::vector<std::string> names{"settings.json", "duo-arcade.log", "analytics.jsonl", "remote_config.json"};
    for (const std::string& name : names) ASSERT_EQ(::mkfifo((folder / "data" / name).c_str(), 0644), 0) << name;
    const fs::path dump = folder / "shots" / "state.json";  // the dump reads the analytics log
    const RunResult run = Run(Headless(WriteScript("2 dump state.json\n")), 120);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(fs::exists(dump));
    const auto said = [&run](const std::string& name) {
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);)
            if (line.find(name) != std::string::npos && line.find("not a regular file") != std::string::npos) return true;
        return false;
    };
    for (const std::string& name : names) {
        EXPECT_TRUE(said(name)) << name << " in\n" << run.output;
        EXPECT_EQ(fs::status(folder / "data" / name).type(), fs::file_type::fifo) << name;
    }
}

TEST_F(ScriptedRunTest, ListScenesPrintsTheNamesSceneAccepts) {
    const RunResult run = Run({"--list-scenes"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* name : {"Scenes/Splash\n", "Scenes/Menu\n", "Scenes/Hockey\n"})
        EXPECT_NE(run.output.find(name), std::string::npos) << name << " in\n" << run.output;
}

TEST_F(ScriptedRunTest, MonkeyRunEndsCleanlyAtItsTimeLimit) {
    const RunResult run =
        Run({"--headless", "--monkey", "7", "--seconds", "10", "--data-dir", (folder / "data").string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Monkey made"), std::string::npos) << run.output;
}

// Each built game's two-player match at the keys (games/<game>/scripts/multi_keys.txt), played by the
// virtual fingers to the end window, whose Home button the bottom finger presses.
struct KeysMatch {
    const char* folder;  // under games/
    const char* dumps;   // the prefix of the script's dumps
};

void PrintTo(const KeysMatch& match, std::ostream* out) { *out << match.folder; }

class KeysMatchTest : public ScriptedRunTest, public ::testing::WithParamInterface<KeysMatch> {};

TEST_P(KeysMatchTest, ReachesTheEndWindowAndGoesHome) {
    const KeysMatch& match = GetParam();
    const fs::path script = fs::path(DUO_SOURCE_DIR) / "games" / match.folder / "scripts" / "multi_keys.txt";
    const RunResult run =
        Run({"--headless", "--seed", "1", "--seconds", "120", "--data-dir",
             (folder / "data").string(), "--screenshot-dir", (folder / "shots").string(), "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto dump = [&](const std::string& which) {
        std::ifstream in(folder / "shots" / (std::string(match.dumps) + "_multi_keys_" + which + ".json"));
        return nlohmann::json::parse(in, nullptr, false);
    };
    const nlohmann::json end = dump("end");
    ASSERT_TRUE(end.is_object()) << "no end dump\n" << run.output;
    EXPECT_EQ(end["gameManager"]["modoJuegoAct"], "MultiLocal");
    EXPECT_EQ(end["match"]["endWindowActive"], true) << end["match"].dump();
    const nlohmann::json menu = dump("menu");
    ASSERT_TRUE(menu.is_object()) << "no menu dump\n" << run.output;
    EXPECT_EQ(menu["scene"], "Scenes/Menu");
    EXPECT_TRUE(fs::exists(folder / "shots" / (std::string(match.dumps) + "_keys_end_window.png")));
}

INSTANTIATE_TEST_SUITE_P(BuiltGames, KeysMatchTest,
                         ::testing::Values(KeysMatch{"airhockey", "hockey"}, KeysMatch{"magicbox", "magicbox"},
                                           KeysMatch{"pingpong", "pingpong"}, KeysMatch{"sumo", "sumo"}),
                         [](const auto& test) { return std::string(test.param.folder); });

}  // namespace
}  // namespace duo
