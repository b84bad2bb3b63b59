#pragma once
// State dumps: the running game's state as one JSON object, for scripted runs and their tests.
//   {"scene", "frame", "time", "realtime", "timeScale",
//    "settings": the settings store's values,
//    "analytics": the lines of analytics.jsonl in the data folder (a line that is not JSON stays as its
//                 text, so a damaged log shows rather than vanishes; [] without the file),
//    "<name>": {...} for every active component that is also a StateDumpSection}
// A section whose name is taken (a fixed field or an earlier section) is left out with a log line.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Engine;

// Implemented by a component (besides Component) that contributes a section to the dump.
class StateDumpSection {
public:
    virtual ~StateDumpSection() = default;
    virtual std::string DumpSectionName() const = 0;
    virtual nlohmann::json DumpSection() const = 0;
};

nlohmann::json CollectStateDump(Engine& engine);

// Writes the dump to `file` (folders made as needed) through a temporary file renamed over it, so a reader
// never sees half a dump. False, with a log line, when it could not be written.
bool WriteStateDump(Engine& engine, const std::filesystem::path& file);

}  // namespace engine
