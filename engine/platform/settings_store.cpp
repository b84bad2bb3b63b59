#include "engine/platform/settings_store.hpp"

#include <chrono>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/atomic_file.hpp"

namespace engine {
namespace fs = std::filesystem;

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) { Load(); }

void SettingsStore::Load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    nlohmann::json parsed = nlohmann::json::parse(content.str(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_object()) {
        values_ = std::move(parsed);
        return;
    }
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path aside = file_;
    aside += ".damaged-" + std::to_string(stamp);
    fs::rename(file_, aside, ec);
    Log::Error("Settings file ", file_.string(), " is damaged; kept as ", aside.filename().string(),
               ec ? " (rename failed: " + ec.message() + ")" : std::string(), "; starting with defaults");
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number_integer()) return defaultValue;
    const auto value = it->get<long long>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(value);
}

void SettingsStore::SetInt(const std::string& key, int value) { values_[key] = value; }

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void SettingsStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }

bool SettingsStore::HasKey(const std::string& key) const { return values_.contains(key); }

void SettingsStore::DeleteKey(const std::string& key) { values_.erase(key); }

void SettingsStore::DeleteAll() { values_ = nlohmann::json::object(); }

bool SettingsStore::Save() {
    if (file_.empty()) return true;  // a store kept in memory only
    return WriteFileAtomically(file_, values_.dump(2) + "\n", "Settings");
}

SettingsStore& Settings() {
    SettingsStore* store = Engine::Current().FindService<SettingsStore>();
    if (!store) {
        // A component read settings in an engine set up without a platform (a bare unit test): keep the
        // values in memory rather than touching any real file.
        Log::Warn("No settings store installed; using a store that is never written");
        store = &Engine::Current().Provide(std::make_unique<SettingsStore>(fs::path()));
    }
    return *store;
}

}  // namespace engine
