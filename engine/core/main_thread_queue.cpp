/*
 * Collects callbacks under a mutex and runs them in batches on the draining thread.
 */
#include "engine/core/main_thread_queue.hpp"

namespace engine {

void MainThreadQueue::Post(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(callback));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole batch under the lock lets callbacks run without it, so they may call
        // Post themselves without a deadlock.
        batch.swap(pending_);
    }
    for (auto& callback : batch) callback();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace engine
