#pragma once
// Signal<Args...>: a list of callbacks. Connect returns a Connection that disconnects when it is destroyed,
// so a component that holds its Connection as a field can never be called after it is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::exchange(other.disconnect_, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (disconnect_) std::exchange(disconnect_, nullptr)();
    }

private:
    std::function<void()> disconnect_;
};

template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    [[nodiscard]] Connection Connect(Callback callback) {
        const std::uint64_t id = nextId_++;
        slots_->push_back({id, std::move(callback)});
        std::weak_ptr<std::vector<Slot>> weakSlots = slots_;
        return Connection([weakSlots, id] {
            if (auto slots = weakSlots.lock())
                std::erase_if(*slots, [id](const Slot& slot) { return slot.id == id; });
        });
    }

    // A callback connected during an emit is first called by the next emit; one disconnected during an
    // emit is not called again, not even later in the same emit.
    void Emit(Args... args) const {
        const std::vector<Slot> snapshot = *slots_;
        for (const Slot& slot : snapshot) {
            if (IsConnected(slot.id)) slot.callback(args...);
        }
    }

    std::size_t size() const { return slots_->size(); }

private:
    struct Slot {
        std::uint64_t id;
        Callback callback;
    };
    bool IsConnected(std::uint64_t id) const {
        for (const Slot& slot : *slots_)
            if (slot.id == id) return true;
        return false;
    }

    std::shared_ptr<std::vector<Slot>> slots_ = std::make_shared<std::vector<Slot>>();
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
