#pragma once
// AnalyticsService: the local analytics and remote-configuration service. It answers like a remote one
// would, asynchronously: its dependency check and its fetches run on a worker thread and report back on
// the main thread through the engine's main-thread queue. Events are appended to analytics.jsonl in the
// data folder, one JSON object a line ({"event": name, "params": {...}}); remote values are read from
// remote_config.json there, falling back to the registered defaults.
//
// Handing results over: a worker's report reaches the main-thread queue as soon as the worker is done, so
// with a real clock it arrives in some later frame. Under a virtual clock (headless runs, tests) the
// service waits for its workers at the start of each frame, so a run replays frame for frame.
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/frame_system.hpp"

namespace engine {
class Engine;
}

namespace duo {

enum class DependencyStatus { Available, UnavailableOther };
enum class FetchStatus { Completed, Faulted, Canceled };

class AnalyticsService : public engine::EngineService, public engine::FrameSystem {
public:
    static constexpr const char* kEventSelectContent = "select_content";

    struct Setup {
        std::filesystem::path folder;
        bool available = true;       // false: the dependency check fails
        bool waitForWorkers = false;  // deterministic hand-over (virtual clock)
    };
    AnalyticsService(engine::Engine& engine, Setup setup);
    ~AnalyticsService() override;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
    void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters);
    void SetDefaults(const std::map<std::string, std::string>& defaults);
    // maxAgeSeconds < 0: the service's default cache age.
    void FetchAsync(double maxAgeSeconds, std::function<void(FetchStatus)> done);
    std::string GetValue(const std::string& key) const;

    void BeginFrame() override;

private:
    void RunOnWorker(std::function<std::function<void()>()> work);
    void Append(const std::string& line);

    engine::Engine& engine_;
    Setup setup_;
    std::vector<std::thread> workers_;
    bool appendFailureLogged_ = false;
    std::map<std::string, std::string> defaults_;
    mutable std::mutex valuesMutex_;
    std::map<std::string, std::string> fetched_;
};

}  // namespace duo
