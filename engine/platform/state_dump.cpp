/*
 * Gathers the engine's clock, scene, settings and analytics log into one JSON object, adds the
 * sections that components offer, and writes the result to a file. WriteStateDump calls
 * CollectStateDump, which calls ReadAnalyticsLog; nothing is kept between calls, so each dump
 * reads the log afresh.
 */
#include "engine/platform/state_dump.hpp"

#include <sstream>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/regular_file.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/platform_setup.hpp"
#include "engine/platform/settings_store.hpp"

namespace engine {
namespace fs = std::filesystem;
namespace {

nlohmann::json ReadAnalyticsLog() {
    // Made an array explicitly, so that no log or no data folder gives [] and not null.
    nlohmann::json lines = nlohmann::json::array();
    const fs::path folder = DataFolder();
    if (folder.empty()) return lines;
    const FileContent content = ReadRegularFile(folder / "analytics.jsonl");
    if (content.status == FileContent::Status::Unreadable)
        Log::Warn("State dump without the analytics log: ", (folder / "analytics.jsonl").string(), ": ", content.reason);
    std::istringstream in(content.text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // With exceptions off, a bad line yields a discarded value, which is replaced by the
        // line's own text. The line {"event":"c thus becomes a JSON string, and the lines after it
        // are still read.
        nlohmann::json value = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
        lines.push_back(value.is_discarded() ? nlohmann::json(line) : std::move(value));
    }
    return lines;
}

}  // namespace

nlohmann::json CollectStateDump(Engine& engine) {
    const Clock& clock = engine.clock();
    nlohmann::json dump = {
        {"scene", engine.activeScene().name()}, {"frame", clock.frameCount},    {"time", clock.time},
        {"realtime", clock.realtime},           {"timeScale", clock.timeScale}, {"settings", Settings().values()},
        {"analytics", ReadAnalyticsLog()},
    };
    // The fixed fields are already in place here, so a section named "settings" finds its name
    // taken. Between two sections of one name, the first that FindComponents returns wins.
    for (const StateDumpSection* section : engine.FindComponents<StateDumpSection>()) {
        const std::string name = section->DumpSectionName();
        if (dump.contains(name)) {
            Log::Warn("State dump: a second section named '", name, "' is left out");
            continue;
        }
        dump[name] = section->DumpSection();
    }
    return dump;
}

bool WriteStateDump(Engine& engine, const fs::path& file) {
    // The error code only keeps create_directories from throwing. If the folder could not be made,
    // the write below fails and its false is the answer.
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    return WriteFileAtomically(file, CollectStateDump(engine).dump(2) + "\n", "State dump");
}

}  // namespace engine
