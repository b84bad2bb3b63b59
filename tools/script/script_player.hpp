#pragma once
// ScriptPlayer: plays a script into a running engine. At the start of each frame it runs, in file order,
// every line whose time the frame's real time has reached, after releasing the keys whose holds have
// ended. Taps, touches and keys become raw input; make the player before the engine's InputSystem so that
// input lands in the same frame's snapshot.
//
// A line that cannot be carried out (no active UI object of that name, a dump or a screenshot that could
// not be written) stops the script: failure() names the line and the application is asked to quit.
// Screenshots are saved by the renderer after the frame is drawn, so each is checked at the next frame,
// or by Finish() when the run has ended.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/frame_system.hpp"
#include "tools/script/script.hpp"

namespace engine {
class Engine;
}

namespace duo {

class ScriptPlayer final : public engine::EngineService, public engine::FrameSystem {
public:
    ScriptPlayer(engine::Engine& engine, Script script, std::filesystem::path screenshotFolder);
    ~ScriptPlayer() override;

    void BeginFrame() override;
    // Checks the screenshots still unchecked; call once the run has ended.
    void Finish();

    // "<file>:<line>: <what>" of the line that stopped the script, if one did.
    const std::optional<std::string>& failure() const { return failure_; }
    bool finished() const { return next_ == script_.lines.size(); }

private:
    struct PendingShot {
        int lineNumber;
        std::filesystem::path file;
    };
    // A key of a hold line, to be released at `until` (real time).
    struct Hold {
        double until;
        engine::KeyCode key;
    };
    void Run(const ScriptLine& line);
    void Press(const ScriptLine& line, const std::string& objectName);
    void Screenshot(const ScriptLine& line, const std::filesystem::path& relative);
    void CheckScreenshots();
    void Fail(int lineNumber, const std::string& what);

    engine::Engine& engine_;
    Script script_;
    std::filesystem::path screenshotFolder_;
    std::size_t next_ = 0;
    std::vector<PendingShot> pendingShots_;
    std::vector<Hold> holds_;
    std::optional<std::string> failure_;
};

}  // namespace duo
