#pragma once
// TestRig: a headless engine for tests (set DUO_ARCADE_TEST_LOG=1 to see the developer log). It makes a fresh data folder, installs headless platform services,
// seeds the random generator, and drives the engine on the virtual clock:
//
//   engine::testing::TestRig rig;
//   rig.RegisterScene("Scenes/Hockey", BuildHockeyScene);
//   rig.LoadScene("Scenes/Hockey");       // the scene is built and has run its first frame
//   rig.TouchDown(1, {540, 300}); rig.RunSeconds(0.5); rig.TouchUp(1);
//   EXPECT_EQ(rig.Find("Score")->..., ...);
#include <filesystem>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/platform/headless_runner.hpp"
#include "engine/platform/settings_store.hpp"

namespace engine::testing {

struct TestRigOptions {
    unsigned seed = 1;
    double frameSeconds = 1.0 / 30.0;
    // An existing data folder to reuse (to test what persists across runs); empty: a fresh one.
    std::filesystem::path dataDir;
    std::string deviceLanguage = "English";
    std::optional<std::string> deviceCountry = "US";
};

// A fresh folder, removed with this object. Give it to rigs made one after the other to test what
// persists from one run to the next (only one engine may exist at a time).
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class TestRig {
public:
    explicit TestRig(TestRigOptions options = {});
    ~TestRig();

    Engine& engine() { return *engine_; }
    HeadlessAppServices& app() { return *app_; }
    SettingsStore& settings() { return Settings(); }
    InputSystem& input() { return engine_->Service<InputSystem>(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void RegisterScene(const std::string& name, SceneBuilder builder) { engine_->RegisterScene(name, std::move(builder)); }
    // Requests the load and runs the frame in which it happens plus one more, so Start has run.
    void LoadScene(const std::string& name);

    void RunFrames(int count) { runner_.RunFrames(count); }
    void RunSeconds(double seconds) { runner_.RunSeconds(seconds); }

    // Input, seen from the next frame on.
    void TouchDown(int finger, glm::vec2 position) { input().TouchDown(finger, position); }
    void TouchMove(int finger, glm::vec2 position) { input().TouchMove(finger, position); }
    void TouchUp(int finger) { input().TouchUp(finger); }
    // Finger 0 down, one frame, up, one frame.
    void Tap(glm::vec2 position);
    // Key down for one frame, then up.
    void PressKey(KeyCode key);

    GameObject* Find(const std::string& name) { return GameObject::Find(name); }
    // Any object by name, active or not.
    GameObject* FindAny(const std::string& name);

private:
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<Engine> engine_;
    HeadlessAppServices* app_ = nullptr;
    HeadlessRunner runner_;
};

}  // namespace engine::testing
