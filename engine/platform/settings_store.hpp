#pragma once
// SettingsStore: the persistent key-value settings (whole numbers and texts), kept as one compact JSON
// object in a file of the data folder.
// - Save replaces the file atomically (engine/platform/atomic_file.hpp): a crash leaves the old file or the
//   new, never a mix, and two instances sharing the folder never write into each other's temporary file.
// - A file that is not a JSON object, or nests values deeper than a settings file ever does, is damaged: it
//   is renamed aside (settings.json.damaged-<time>), a log line says so, and the store starts empty.
// - A file that is there but cannot be read (no permission, not a regular file) is left where it is, a log
//   line gives the system's reason, and this session never saves over it: the player's settings are not
//   lost to a passing fault. The store then works in memory only.
// - Each value keeps its type. One of another type (a flag, a fraction, a list) is dropped at load, and one
//   read as the wrong type (GetInt of a text) is dropped at that read, each with a log line naming its key,
//   so the caller's default is used openly rather than silently.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/frame_system.hpp"

namespace engine {

class SettingsStore : public EngineService {
public:
    // An empty path makes a store that lives in memory only.
    explicit SettingsStore(std::filesystem::path file);

    int GetInt(const std::string& key, int defaultValue = 0);
    void SetInt(const std::string& key, int value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the file; false when it could not be written (with a log line) or must not be (see above).
    bool Save();

    const nlohmann::json& values() const { return values_; }
    const std::filesystem::path& file() const { return file_; }

private:
    void Load();
    void SetAside(const std::string& why);
    void KeepValuesOfOurTypes(nlohmann::json parsed);

    std::filesystem::path file_;
    bool mayWrite_ = true;
    nlohmann::json values_ = nlohmann::json::object();
};

// The current engine's settings store.
SettingsStore& Settings();

}  // namespace engine
