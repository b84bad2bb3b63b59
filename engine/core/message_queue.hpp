#pragma once
// MessageQueue: messages held back while something must not be interrupted (a physics step, a
// collider's rebuild), then delivered in the order they were queued. A message whose delivery queues
// more (a hook that destroys an object, say) has them delivered in the same pass, behind it, rather
// than in a nested pass that would overtake the rest.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class Message>
class MessageQueue {
public:
    void Push(Message message) { queue_.push_back(std::move(message)); }

    // Sends every queued message; a call made from inside a send returns at once.
    template <class Send>
    void Deliver(Send&& send) {
        if (delivering_) return;
        delivering_ = true;
        // By index and by copy: a send may push, which moves the vector's storage.
        for (std::size_t i = 0; i < queue_.size(); ++i) {
            const Message message = std::move(queue_[i]);
            send(message);
        }
        queue_.clear();
        delivering_ = false;
    }

private:
    std::vector<Message> queue_;
    bool delivering_ = false;
};

}  // namespace engine
