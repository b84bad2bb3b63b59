/*
 * Sends each log line to standard error, to an optional file and to a bounded list in memory, all
 * kept in one process-wide state behind a mutex. Each public call takes that lock itself, so none
 * may be made while it is held.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <deque>
#include <mutex>
#include <utility>

#include "engine/core/regular_file.hpp"

namespace engine {
namespace {

constexpr std::size_t kRecentLines = 512;

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool echo = true;
    std::deque<std::string> recent;
};

// Built on the first call, so logging also works from the constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warn] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);  // worker threads of the services may log too
    if (s.echo) std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
    if (s.file) {
        std::fprintf(s.file, "%s%s\n", Prefix(level), line.c_str());
        // Flushed line by line, so that what was logged before a crash is already in the file.
        std::fflush(s.file);
    }
    s.recent.push_back(line);
    // The 513th line pushes out the first.
    if (s.recent.size() > kRecentLines) s.recent.pop_front();
}

void Log::SetFile(const std::filesystem::path& file) {
    LogState& s = State();
    std::string failure;
    {
        std::lock_guard lock(s.mutex);
        if (s.file) std::fclose(std::exchange(s.file, nullptr));
        std::string whyNot;
        if (!file.empty() && !(s.file = AppendToRegularFile(file, whyNot)))
            failure = "Developer log not written to " + file.string() + ": " + whyNot;
    }
    // Written after the block above has released the mutex: Write locks it again, and it is not
    // recursive.
    if (!failure.empty()) Write(LogLevel::Error, failure);
}

void Log::SetEchoToStderr(bool echo) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

std::vector<std::string> Log::Recent() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return {s.recent.begin(), s.recent.end()};
}

bool Log::Contains(const std::string& fragment) {
    // Recent returns a copy, so the search runs without holding the lock.
    for (const std::string& line : Recent())
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::ClearRecent() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.recent.clear();
}

}  // namespace engine
