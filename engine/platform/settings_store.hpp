#pragma once
// SettingsStore: the persistent key-value settings (ints and strings), kept as one JSON object in a file
// of the data folder.
// - Save replaces the file atomically: the new content goes to a temporary file beside it, is flushed
//   to the disk, and is renamed over the old one, so a crash leaves the old file or the new, never a mix.
// - A file that cannot be read as a JSON object is renamed aside (settings.json.damaged-<time>), a log
//   line says so, and the store starts empty; the next Save writes a fresh file.
// - Ints and strings keep their types: GetInt of a string key answers the default, and so on. Values of
//   other types found in the file are kept as they are and written back unchanged.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/frame_system.hpp"

namespace engine {

class SettingsStore : public EngineService {
public:
    // An empty path makes a store that lives in memory only.
    explicit SettingsStore(std::filesystem::path file);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the file; false (with a log line) when it could not be written.
    bool Save();

    const nlohmann::json& values() const { return values_; }
    const std::filesystem::path& file() const { return file_; }

private:
    void Load();

    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
};

// The current engine's settings store.
SettingsStore& Settings();

}  // namespace engine
