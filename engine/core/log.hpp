#pragma once
// Developer log: lines for tracing the flow, written to standard error and to the log file of the data
// folder. Never shown to the player. The most recent lines stay in memory so tests can read them.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    template <class... Parts> static void Info(const Parts&... parts) { Write(LogLevel::Info, Join(parts...)); }
    template <class... Parts> static void Warn(const Parts&... parts) { Write(LogLevel::Warning, Join(parts...)); }
    template <class... Parts> static void Error(const Parts&... parts) { Write(LogLevel::Error, Join(parts...)); }

    static void Write(LogLevel level, const std::string& line);

    // Appends every later line to this file (closes the previous one); an empty path stops file logging.
    // A file that cannot be opened is said, with the reason, on the remaining outputs.
    static void SetFile(const std::filesystem::path& file);
    static void SetEchoToStderr(bool echo);

    // The last lines written (at most a few hundred), oldest first, without the level prefix.
    static std::vector<std::string> Recent();
    static bool Contains(const std::string& fragment);
    static void ClearRecent();

private:
    template <class... Parts> static std::string Join(const Parts&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }
};

}  // namespace engine
