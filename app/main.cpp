// duo-arcade: the game in a window, or headless (a software screen, silent, on a virtual clock) for
// scripted and stress runs; a headless run with a script ends after its last line. Exit codes: 0 at a
// normal end, 1 when no window can open, 2 for bad options, a bad script, or a script line that could not
// be carried out.
#include <SDL.h>  // on phones SDL's main entry point wraps this file's main

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "frame/game_manager.hpp"
#include "frame/palette.hpp"
#include "app/scenes.hpp"
#include "engine/audio/audio_setup.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/input/virtual_fingers.hpp"
#include "engine/platform/headless_runner.hpp"
#include "engine/platform/launch_options.hpp"
#include "engine/platform/platform_setup.hpp"
#include "engine/platform/sdl_app_services.hpp"
#include "engine/platform/window_runner.hpp"
#include "engine/render/finger_rings.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/event_system.hpp"
#include "tools/monkey/monkey.hpp"
#include "tools/script/script_player.hpp"

namespace duo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBadInput = 2;
constexpr int kNoWindow = 1;
constexpr int kHeadlessWidth = 540;
constexpr int kHeadlessHeight = 960;

struct PlayerOptions {
    bool headless = false;
    std::optional<double> seconds;
    std::optional<std::string> scene;
    std::optional<std::string> mode;
    std::optional<std::uint32_t> seed;
    std::optional<std::string> dataDir;
    std::optional<std::string> deviceLanguage;
    std::optional<std::string> deviceCountry;
    std::optional<std::string> scriptFile;
    std::string screenshotDir = ".";
    std::optional<std::uint32_t> monkeySeed;
    bool analyticsUnavailable = false;
    bool listScenes = false;
};

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) { interrupted = 1; }

// --scene: the first scene boots and runs one frame, then the named scene replaces it.
class SceneJump final : public engine::EngineService, public engine::FrameSystem {
public:
    SceneJump(engine::Engine& engine, std::string target) : engine_(engine), target_(std::move(target)) {
        engine_.AddFrameSystem(*this);
        loaded_ = engine_.sceneLoaded().Connect([this](engine::Scene& scene) {
            if (scene.name() == kFirstScene) armed_ = true;
        });
    }
    ~SceneJump() override { engine_.RemoveFrameSystem(*this); }

    void BeginFrame() override {
        if (!std::exchange(armed_, false)) return;
        engine_.LoadScene(target_);
        loaded_.Disconnect();
    }

private:
    engine::Engine& engine_;
    std::string target_;
    engine::Connection loaded_;
    bool armed_ = false;
};

// Answers an exit code when the command line is unusable.
std::optional<int> ParseOptions(int argc, char* argv[], PlayerOptions& options) {
    CLI::App cli{"Duo Arcade: two-player mini-games on one portrait screen.", "duo-arcade"};
    cli.add_flag("--headless", options.headless, "No window and no sound: a software screen on a virtual clock");
    cli.add_option("--seconds", options.seconds, "Stop after S seconds of run time (virtual when headless)")
        ->check(CLI::Validator(
            [](std::string& text) {
                double seconds = -1;
                const bool valid = CLI::detail::lexical_cast(text, seconds) && std::isfinite(seconds) && seconds >= 0;
                return valid ? std::string() : "expected seconds, 0 or more";
            },
            "SECONDS"));
    cli.add_option("--scene", options.scene, "Boot, then go straight to this scene");
    cli.add_option("--mode", options.mode, "Starting play mode")->check(CLI::IsMember({"solo", "multi"}));
    cli.add_option("--seed", options.seed, "Seed of the game's random generator, to replay a run exactly");
    cli.add_option("--data-dir", options.dataDir, "Folder of the settings, the log and the analytics log");
    cli.add_option("--device-language", options.deviceLanguage, "The device language, by English name (Spanish)");
    cli.add_option("--device-country", options.deviceCountry, "The device country, two letters (ES)");
    cli.add_option("--script", options.scriptFile, "Play this script of timed input and checkpoints")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot-dir", options.screenshotDir, "The output folder of the script's screenshots and dumps")
        ->capture_default_str();
    cli.add_option("--monkey", options.monkeySeed, "Random touches and keys from this seed, for stress runs")
        ->excludes("--script");
    cli.add_flag("--analytics-unavailable", options.analyticsUnavailable, "Run as if analytics could not start");
    cli.add_flag("--list-scenes", options.listScenes, "Print the names --scene accepts, one a line, and exit");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int code = cli.exit(error);
        return code == 0 ? 0 : kBadInput;
    }
    if (options.deviceCountry && !engine::NormalizeCountryCode(*options.deviceCountry)) {
        engine::Log::Error("--device-country ", *options.deviceCountry, ": expected two letters, such as ES");
        return kBadInput;
    }
    if (options.deviceLanguage && options.deviceLanguage->empty()) {
        engine::Log::Error("--device-language: expected an English language name, such as Spanish");
        return kBadInput;
    }
    return std::nullopt;
}

void SetUpPlatform(engine::Engine& engine, const PlayerOptions& options) {
    std::unique_ptr<engine::AppServices> services;
    if (options.headless) {
        auto headless = std::make_unique<engine::HeadlessAppServices>();
        if (options.deviceLanguage) headless->deviceLanguage = *options.deviceLanguage;
        if (options.deviceCountry) headless->deviceCountry = engine::NormalizeCountryCode(*options.deviceCountry);
        services = std::move(headless);
    } else {
        services = std::make_unique<engine::SdlAppServices>(
            engine::DeviceLocaleOverrides{options.deviceLanguage, options.deviceCountry});
    }
    const std::optional<std::filesystem::path> dataDir =
        options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt;
    const std::filesystem::path folder = engine::InstallPlatform(engine, {dataDir, std::move(services)});
    engine::Log::Info("Data folder ", folder.string());

    auto& launch = engine.Service<engine::LaunchOptions>();
    if (options.mode) launch.mode = *options.mode == "solo" ? engine::PlayMode::Solo : engine::PlayMode::Multi;
    launch.analyticsUnavailable = options.analyticsUnavailable;

    const std::uint32_t seed = options.seed.value_or(std::random_device{}());
    engine::Random::Seed(seed);
    engine::Log::Info("Random seed ", seed, " (replay with --seed ", seed, ")");
}

// A finger for each player at the keys or a controller, in the players' colours; the top one only while a
// person plays the top half.
void InstallVirtualFingers(engine::Engine& engine) {
    engine.Provide(std::make_unique<engine::VirtualFingers>(engine)).SetTopPlayedByPerson([] {
        return GameManager::Instance && GameManager::Instance->modoJuegoAct == ModoJuego::MultiLocal;
    });
    engine.Provide(std::make_unique<engine::FingerRings>(
        engine, std::array{engine::FingerLook{palette::kBottom, engine::FingerSymbol::Triangle},
                           engine::FingerLook{palette::kTop, engine::FingerSymbol::Square}}));
}

// Sound, the input drivers, the input and the UI routing, then the first scene. Answers the script player.
ScriptPlayer* StartGame(engine::Engine& engine, const PlayerOptions& options, std::optional<Script> script) {
    engine::InstallAudio(engine, options.headless);
    // Raw input of scripts and of the monkey goes in before the InputSystem takes the frame's snapshot.
    ScriptPlayer* player = nullptr;
    if (script)
        player = &engine.Provide(std::make_unique<ScriptPlayer>(engine, std::move(*script), options.screenshotDir));
    if (options.monkeySeed) engine.Provide(std::make_unique<Monkey>(engine, *options.monkeySeed));
    engine.Service<engine::InputSystem>();
    InstallVirtualFingers(engine);
    engine.Service<engine::UIEventSystem>();
    if (options.scene && *options.scene != kFirstScene)
        engine.Provide(std::make_unique<SceneJump>(engine, *options.scene));
    // Built at the end of the boot frame, so the first frame on the screen is already the scene's.
    engine.LoadScene(kFirstScene);
    return player;
}

// The start-up figure: since main began, and on the wall clock so that bench/startup_bench.sh can count
// from the moment it started the process.
void LogFirstFrame(Clock::time_point started) {
    const auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    const auto wall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    engine::Log::Info("First frame presented ", elapsed, " ms after start (wall clock ", std::fixed, wall, " s)");
}

int Finish(ScriptPlayer* player) {
    if (player) player->Finish();
    engine::Settings().Save();
    if (interrupted) engine::Log::Info("Interrupted; settings saved");
    return player && player->failure() ? kBadInput : 0;
}

void ListScenes() {
    engine::Engine engine;
    RegisterScenes(engine);
    for (const std::string& name : engine.SceneNames()) std::cout << name << '\n';
}

int Play(const PlayerOptions& options, std::optional<Script> script, Clock::time_point started) {
    // The window outlives the engine: the engine's textures belong to its renderer.
    std::unique_ptr<engine::WindowRunner> window;
    engine::Engine engine;
    SetUpPlatform(engine, options);
    RegisterScenes(engine);
    if (options.scene && !engine.HasScene(*options.scene)) {
        engine::Log::Error("--scene ", *options.scene, ": no scene of that name");
        return kBadInput;
    }

    if (options.headless) {
        if (auto target = engine::RenderTarget::CreateSoftware(kHeadlessWidth, kHeadlessHeight))
            engine::InstallRenderer(engine, std::move(target), engine::DrawPolicy::OnlyScreenshots);
        ScriptPlayer* player = StartGame(engine, options, std::move(script));
        // No SDL here to turn Ctrl-C into a quit: end the run cleanly, settings saved.
        std::signal(SIGINT, OnInterrupt);
        std::signal(SIGTERM, OnInterrupt);
        engine::HeadlessRunner runner(engine);
        runner.RunFrames(2);  // the boot frame and the first scene's first
        LogFirstFrame(started);
        const double limit = options.seconds ? std::max(0.0, *options.seconds - engine.clock().realtime)
                                             : std::numeric_limits<double>::infinity();
        // A script ends the run one frame after its last line, so that a last tap is released and its
        // effect seen, and no scripted run goes on with nothing left to do.
        bool settled = false;
        runner.RunUntil(
            [player, &settled] {
                if (interrupted) return true;
                return player && player->finished() && std::exchange(settled, true);
            },
            limit);
        return Finish(player);
    }

    window = engine::WindowRunner::Open("Duo Arcade");
    if (!window) return kNoWindow;
    window->Attach(engine);
    ScriptPlayer* player = StartGame(engine, options, std::move(script));
    engine.Frame(0);  // the boot frame
    window->Run(options.seconds, [started] { LogFirstFrame(started); });
    return Finish(player);
}

}  // namespace
}  // namespace duo

int main(int argc, char* argv[]) {
    const auto started = duo::Clock::now();
    duo::PlayerOptions options;
    if (const std::optional<int> exitCode = duo::ParseOptions(argc, argv, options)) return *exitCode;
    if (options.listScenes) {
        duo::ListScenes();
        return 0;
    }

    std::optional<duo::Script> script;
    if (options.scriptFile) {
        duo::ScriptParse parsed = duo::LoadScript(*options.scriptFile);
        if (!parsed.script) {
            engine::Log::Error(parsed.error);
            return duo::kBadInput;
        }
        script = std::move(parsed.script);
    }
    const int exitCode = duo::Play(options, std::move(script), started);
    SDL_Quit();
    return exitCode;
}
