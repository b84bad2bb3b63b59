/*
 * Builds an engine around a data folder, steps it on demand and takes it down again. The
 * constructor resets shared state (log echo, recent log lines, random seed) before the platform
 * goes in, so one rig's start does not carry over from the last. The input helpers each post an
 * event and then run a frame, which puts a press and its release in different frames.
 */
#include "engine/testing/test_rig.hpp"

#include <atomic>
#include <cstdlib>
#include <unistd.h>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/platform_setup.hpp"

namespace engine::testing {
namespace fs = std::filesystem;
namespace {

fs::path FreshFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps test processes running side by side apart, and the counter keeps
    // folders within one process apart: process 42 gets names ending in 42-0, then 42-1.
    const fs::path folder = fs::temp_directory_path() /
                            ("duo-arcade-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A leftover from an earlier process with the same id would otherwise leak into this test.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

}  // namespace

ScratchFolder::ScratchFolder() : path_(FreshFolder()) {}

ScratchFolder::~ScratchFolder() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

TestRig::TestRig(TestRigOptions options)
    : dataDir_(options.dataDir.empty() ? FreshFolder() : options.dataDir),
      ownsDataDir_(options.dataDir.empty()),
      engine_(std::make_unique<Engine>()),
      runner_(*engine_, options.frameSeconds) {
    const char* echo = std::getenv("DUO_ARCADE_TEST_LOG");
    Log::SetEchoToStderr(echo && *echo == '1');
    Log::ClearRecent();
    Random::Seed(options.seed);
    auto services = std::make_unique<HeadlessAppServices>();
    services->deviceLanguage = options.deviceLanguage;
    services->deviceCountry = options.deviceCountry;
    // Taken before the move below, which leaves `services` null.
    app_ = services.get();
    InstallPlatform(*engine_, {dataDir_, std::move(services)});
    engine_->Service<InputSystem>();  // first, so its snapshot is taken before any other system runs
}

TestRig::~TestRig() {
    // The engine goes first, while its data folder still exists.
    engine_.reset();
    Log::SetFile({});
    if (ownsDataDir_) {
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }
}

void TestRig::LoadScene(const std::string& name) {
    engine_->LoadScene(name);
    RunFrames(2);
}

void TestRig::Tap(glm::vec2 position) {
    TouchDown(0, position);
    RunFrames(1);
    TouchUp(0);
    RunFrames(1);
}

void TestRig::PressKey(KeyCode key) {
    input().KeyDown(key);
    RunFrames(1);
    input().KeyUp(key);
    RunFrames(1);
}

GameObject* TestRig::FindAny(const std::string& name) {
    // The active scene is searched first, so it wins when both scenes hold the name.
    for (Scene* scene : {&engine_->activeScene(), &engine_->persistentScene()})
        for (const auto& object : scene->objects())
            if (object->IsAlive() && object->name() == name) return object.get();
    return nullptr;
}

}  // namespace engine::testing
