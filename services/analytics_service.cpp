/*
 * Writes events to a local file and reads remote values from another. Events are appended at once
 * on the calling thread, while checks and fetches go through RunOnWorker, whose two stages keep
 * the callbacks on the main thread. Fetched values are shared between threads under valuesMutex_;
 * the defaults are not touched by the workers and need no lock.
 */
#include "services/analytics_service.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/regular_file.hpp"

namespace duo {
namespace fs = std::filesystem;

AnalyticsService::AnalyticsService(engine::Engine& engine, Setup setup) : engine_(engine), setup_(std::move(setup)) {
    engine_.AddFrameSystem(*this);
}

// Fetch workers use this object's members, so they are joined before those go. Destroying a thread
// that is still joinable would also terminate the program.
AnalyticsService::~AnalyticsService() {
    for (std::thread& worker : workers_)
        if (worker.joinable()) worker.join();
    engine_.RemoveFrameSystem(*this);
}

void AnalyticsService::BeginFrame() {
    // With a real clock the main thread does not wait here, and the threads stay in the list until
    // the destructor joins them.
    if (!setup_.waitForWorkers) return;
    for (std::thread& worker : workers_)
        if (worker.joinable()) worker.join();
    workers_.clear();
}

void AnalyticsService::RunOnWorker(std::function<std::function<void()>()> work) {
    // The work runs off the main thread; what it returns runs on the main thread.
    engine::MainThreadQueue& queue = engine_.mainThread();
    workers_.emplace_back([work = std::move(work), &queue] { queue.Post(work()); });
}

void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // Copied so that the worker does not read the service's own state.
    const bool available = setup_.available;
    RunOnWorker([available, done = std::move(done)]() -> std::function<void()> {
        const DependencyStatus status = available ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
        return [done, status] { done(status); };
    });
}

void AnalyticsService::Append(const std::string& line) {
    const fs::path file = setup_.folder / "analytics.jsonl";
    std::string whyNot;
    std::FILE* out = engine::AppendToRegularFile(file, whyNot);
    if (out) {
        // The flush brings out write errors that buffering would hide, and errno is read before
        // fclose can change it.
        if (std::fprintf(out, "%s\n", line.c_str()) < 0 || std::fflush(out) != 0) whyNot = std::strerror(errno);
        std::fclose(out);
    }
    // Said once: a log line for every event would bury the rest of the log.
    if (!whyNot.empty() && !appendFailureLogged_) {
        appendFailureLogged_ = true;
        engine::Log::Error("Analytics events not written to ", file.string(), ": ", whyNot,
                           "; later failures are not logged");
    }
}

void AnalyticsService::LogEvent(const std::string& name) { LogEvent(name, std::vector<std::pair<std::string, std::string>>{}); }

void AnalyticsService::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    LogEvent(name, std::vector<std::pair<std::string, std::string>>{{parameter, value}});
}

void AnalyticsService::LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters) {
    // Starts as an object so that an event without parameters writes {} and not null. If a key
    // comes twice, the last value wins.
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    // An unindented dump escapes line breaks inside strings, which keeps each event on one line.
    Append(nlohmann::json{{"event", name}, {"params", params}}.dump());
}

void AnalyticsService::SetDefaults(const std::map<std::string, std::string>& defaults) { defaults_ = defaults; }

void AnalyticsService::FetchAsync(double maxAgeSeconds, std::function<void(FetchStatus)> done) {
    const fs::path file = setup_.folder / "remote_config.json";
    RunOnWorker([this, file, maxAgeSeconds, done = std::move(done)]() -> std::function<void()> {
        // A cache older than the asked age is never kept: this service has no cache, so every fetch reads.
        (void)maxAgeSeconds;
        const engine::FileContent content = engine::ReadRegularFile(file);
        // A missing file counts as success and leaves the values of an earlier fetch in place.
        if (content.status == engine::FileContent::Status::Missing) return [done] { done(FetchStatus::Completed); };
        std::string failure = content.reason;
        nlohmann::json values;
        if (failure.empty()) {
            // Caught here because an exception that leaves a thread's function ends the program.
            try {
                values = nlohmann::json::parse(content.text);
                if (!values.is_object()) failure = "not a JSON object";
            } catch (const nlohmann::json::exception& error) {
                failure = error.what();
            }
        }
        if (!failure.empty()) {
            engine::Log::Error("Remote values not read from ", file.string(), ": ", failure, "; using the defaults");
            return [done] { done(FetchStatus::Faulted); };
        }
        std::map<std::string, std::string> fetched;
        // Only strings are taken: {"a": "x", "b": 3} yields a alone.
        for (const auto& [key, value] : values.items())
            if (value.is_string()) fetched[key] = value.get<std::string>();
        {
            // The map is built before locking, so GetValue waits only for the move. It replaces
            // the old one whole: a key no longer in the file falls back to its default.
            std::lock_guard lock(valuesMutex_);
            fetched_ = std::move(fetched);
        }
        return [done] { done(FetchStatus::Completed); };
    });
}

// Returns a copy, since a fetch may replace the map once the lock is released. A fetched value
// hides the default, and an unknown key gives an empty string.
std::string AnalyticsService::GetValue(const std::string& key) const {
    {
        std::lock_guard lock(valuesMutex_);
        if (auto it = fetched_.find(key); it != fetched_.end()) return it->second;
    }
    auto it = defaults_.find(key);
    return it != defaults_.end() ? it->second : std::string();
}

}  // namespace duo
