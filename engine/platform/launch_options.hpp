#pragma once
// LaunchOptions: choices made on the program's command line that game code reads later. A value left
// unset keeps the game's own default; tests that never set them get the defaults from Service<>().
#include <optional>

#include "engine/core/frame_system.hpp"

namespace engine {

class Engine;

enum class PlayMode { Solo, Multi };

struct LaunchOptions : EngineService {
    LaunchOptions() = default;
    explicit LaunchOptions(Engine&) {}

    std::optional<PlayMode> mode;       // --mode: the game manager's starting play mode
    bool analyticsUnavailable = false;  // --analytics-unavailable: the analytics service acts as if it could not start
};

}  // namespace engine
