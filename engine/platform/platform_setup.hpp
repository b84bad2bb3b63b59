#pragma once
// Installs the platform services into an engine: the data folder, the developer log file, the settings
// store and the application services.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/platform/app_services.hpp"
#include "engine/platform/settings_store.hpp"

namespace engine {

class Engine;

struct PlatformSetup {
    std::optional<std::filesystem::path> dataDir;  // see ResolveDataFolder
    std::unique_ptr<AppServices> services;          // null: headless services
};

// Answers the data folder in use.
std::filesystem::path InstallPlatform(Engine& engine, PlatformSetup setup);

// The data folder of the current engine (set by InstallPlatform).
std::filesystem::path DataFolder();

}  // namespace engine
