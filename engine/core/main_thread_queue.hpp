#pragma once
// MainThreadQueue: the one way for other threads (the services' workers) to reach the game. Post may be
// called from any thread; the posted callbacks run on the main thread at the start of the next frame,
// in the order they were posted.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void Post(std::function<void()> callback);
    // Runs everything posted so far (callbacks posted while draining wait for the next drain).
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
