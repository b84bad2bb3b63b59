#pragma once
// The per-user data folder: settings, the developer log, the analytics log and remote values live here.
#include <filesystem>
#include <optional>

namespace engine {

// The folder to use, created if missing: `override` (the --data-dir option) if given, else the
// DUO_ARCADE_DATA_DIR environment variable, else SDL's per-user preferences folder for this game.
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override = std::nullopt);

}  // namespace engine
