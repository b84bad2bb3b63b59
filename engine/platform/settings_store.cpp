#include "engine/platform/settings_store.hpp"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <sstream>
#include <unistd.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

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
    const std::string text = values_.dump(2) + "\n";
    fs::path temp = file_;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Settings not saved: cannot write ", temp.string(), ": ", std::strerror(errno));
        return false;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const bool complete = written == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!complete || ::rename(temp.c_str(), file_.c_str()) != 0) {
        Log::Error("Settings not saved to ", file_.string(), ": ", std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder's entry.
    const int dir = ::open(file_.parent_path().empty() ? "." : file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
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
