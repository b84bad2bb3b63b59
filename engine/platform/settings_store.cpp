/*
 * Keeps the settings as one JSON object in memory, filled from the file at construction and
 * written back when Save is called. Loading reads the file, parses it under a depth limit and
 * filters the values one by one. An unreadable file blocks saving and a damaged one is renamed
 * aside; in both cases the object stays empty. Setters and deletions change memory alone, so they
 * are lost unless a Save follows.
 */
#include "engine/platform/settings_store.hpp"

#include <chrono>
#include <cstdint>
#include <limits>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/core/regular_file.hpp"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The values are flat; a little nesting is dropped value by value, anything deeper is not a settings file.
constexpr int kMaxDepth = 8;

// Not derived from the JSON library's exceptions, so Load can tell deep nesting from a syntax
// error.
struct TooDeep {};

// Tells whether a number fits an int, so that GetInt can convert it without loss: 2147483647
// passes, 2147483648 does not. Unsigned values are compared as such, because 18446744073709551615
// read as a signed 64-bit number would become -1 and pass.
bool IsStoredInt(const json& value) {
    if (!value.is_number_integer()) return false;
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

}  // namespace

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) {
    if (!file_.empty()) Load();
}

void SettingsStore::Load() {
    // Done before the read, so leftovers are removed even when the settings file itself is
    // missing.
    RemoveLeftoverTemporaries(file_);
    const FileContent content = ReadRegularFile(file_);
    // Saving stays allowed here, so the first Save creates the file.
    if (content.status == FileContent::Status::Missing) return;
    if (content.status == FileContent::Status::Unreadable) {
        // Nothing sets this back to true, so Save refuses for the rest of the store's life.
        mayWrite_ = false;
        Log::Error("Settings file ", file_.string(), " cannot be read (", content.reason,
                   "); left as it is and not saved over in this session; using defaults");
        return;
    }
    json parsed;
    try {
        // The parser is not recursive, but the writer would be: refuse deep nesting while reading.
        parsed = json::parse(content.text, [](int depth, json::parse_event_t event, json&) {
            // Only the opening of an object or list is tested, since depth grows nowhere else.
            if (depth > kMaxDepth && (event == json::parse_event_t::object_start ||
                                      event == json::parse_event_t::array_start))
                throw TooDeep{};
            return true;
        });
    } catch (const json::exception& error) {
        return SetAside(error.what());
    } catch (const TooDeep&) {
        return SetAside("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    // A list or a bare number is valid JSON and gets through the parser, so it is refused here.
    if (!parsed.is_object()) return SetAside("not a JSON object");
    KeepValuesOfOurTypes(std::move(parsed));
}

// Moves the file out of the way while `mayWrite_` stays true, so a later Save writes a new file
// under the usual name.
void SettingsStore::SetAside(const std::string& why) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path aside = file_;
    // The time in the name keeps this copy apart from those set aside earlier.
    aside += ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    fs::rename(file_, aside, ec);
    Log::Error("Settings file ", file_.string(), " is damaged (", why, "); kept as ", aside.filename().string(),
               ec ? " (rename failed: " + ec.message() + ")" : std::string(), "; starting with defaults");
}

// Takes the parsed object by value because the accepted values are moved out of it.
void SettingsStore::KeepValuesOfOurTypes(json parsed) {
    for (auto& [key, value] : parsed.items()) {
        if (value.is_string() || IsStoredInt(value))
            values_[key] = std::move(value);
        else
            Log::Warn("Setting '", key, "' in ", file_.filename().string(), " is ",
                      value.is_number_integer() ? "a number out of range" : "of type " + std::string(value.type_name()),
                      ", not a whole number or a text; dropped");
    }
}

// Not const, because a value of the wrong type is erased: HasKey then answers false, and the next
// Save writes the file without it. GetString does the same for numbers.
int SettingsStore::GetInt(const std::string& key, int defaultValue) {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // The conversion cannot lose anything: loaded numbers have passed IsStoredInt, and SetInt
    // takes an int.
    if (it->is_number_integer()) return it->get<int>();
    Log::Warn("Setting '", key, "' is a text where a whole number is expected; dropped, using ", defaultValue);
    values_.erase(it);
    return defaultValue;
}

// Replaces whatever the key held, even a text, so the last setter decides its type.
void SettingsStore::SetInt(const std::string& key, int value) { values_[key] = value; }

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (it->is_string()) return it->get<std::string>();
    Log::Warn("Setting '", key, "' is a whole number where a text is expected; dropped, using '", defaultValue, "'");
    values_.erase(it);
    return defaultValue;
}

void SettingsStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }

bool SettingsStore::HasKey(const std::string& key) const { return values_.contains(key); }

void SettingsStore::DeleteKey(const std::string& key) { values_.erase(key); }

// Must be an empty object and not a null value, on which the erase by key in DeleteKey would
// throw.
void SettingsStore::DeleteAll() { values_ = json::object(); }

bool SettingsStore::Save() {
    // Counts as success, so callers need no special case for a store without a file.
    if (file_.empty()) return true;  // a store kept in memory only
    if (!mayWrite_) return false;    // said once, at load
    return WriteFileAtomically(file_, values_.dump() + "\n", "Settings");
}

SettingsStore& Settings() {
    SettingsStore* store = Engine::Current().FindService<SettingsStore>();
    if (!store) {
        // A component read settings in an engine set up without a platform (a bare unit test): keep the
        // values in memory rather than touching any real file.
        Log::Warn("No settings store installed; using a store that is never written");
        // The engine owns this store, so its values last as long as the engine keeps it and are
        // not shared through a global.
        store = &Engine::Current().Provide(std::make_unique<SettingsStore>(fs::path()));
    }
    return *store;
}

}  // namespace engine
