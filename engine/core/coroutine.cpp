#include "engine/core/coroutine.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace {
// A microsecond of slack, so that a virtual clock's sums of 1/30 s reach whole seconds.
constexpr double kClockTolerance = 1e-6;
}  // namespace

// --- Co ----------------------------------------------------------------------------------------------

Co& Co::operator=(Co&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Co::~Co() {
    if (handle_) handle_.destroy();
}

bool Co::await_suspend(Handle awaiting) noexcept {
    // The child runs here, up to its first wait. One that finishes without waiting lets the caller go on
    // at once (answering false), so a loop of such awaits never deepens the stack.
    promise_type& child = handle_.promise();
    child.routine = awaiting.promise().routine;
    child.continuation = awaiting;
    child.startingInline = true;
    handle_.resume();
    child.startingInline = false;
    if (!handle_.done()) return true;
    child.routine->leaf = awaiting;
    return false;
}

std::coroutine_handle<> Co::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    promise_type& p = self.promise();
    if (p.continuation) {
        if (p.startingInline) return std::noop_coroutine();  // its awaiter lets the caller go on
        p.routine->leaf = p.continuation;
        return p.continuation;
    }
    p.routine->finished = true;
    return std::noop_coroutine();
}

void Wait::await_suspend(Co::Handle waiting) const {
    Routine& routine = *waiting.promise().routine;
    routine.scheduler->BeginWait(routine, waiting, kind, seconds);
}

// --- scheduler ---------------------------------------------------------------------------------------

CoroutineScheduler::~CoroutineScheduler() {
    for (auto& r : routines_)
        if (r->root) r->root.destroy();
}

CoroutineId CoroutineScheduler::Start(Component& owner, Co co) {
    if (!co.handle_) return {};
    if (!owner.gameObject().activeInHierarchy() || !owner.IsAlive()) {
        Log::Warn("Coroutine not started: '", owner.gameObject().name(), "' is inactive");
        return {};
    }
    auto entry = std::make_unique<Routine>();
    Routine& routine = *entry;
    routine.scheduler = this;
    routine.id = nextId_++;
    routine.owner = &owner;
    routine.root = co.release();
    routine.leaf = routine.root;
    routine.root.promise().routine = &routine;
    owner.routines_.push_back(&routine);
    routines_.push_back(std::move(entry));
    Resume(routine);
    return CoroutineId{routine.id};
}

void CoroutineScheduler::Resume(Routine& routine) {
    routine.running = true;
    routine.wait = WaitKind::None;
    routine.leaf.resume();
    routine.running = false;
    if (routine.finished || routine.stopRequested) Finish(routine);
}

void CoroutineScheduler::Finish(Routine& routine) {
    if (!routine.root) return;
    if (routine.owner) std::erase(routine.owner->routines_, &routine);
    routine.owner = nullptr;
    routine.finished = true;
    // Destroying the root destroys the whole chain: each awaited Co lives in its parent's frame.
    std::exchange(routine.root, nullptr).destroy();
}

void CoroutineScheduler::Stop(CoroutineId id) {
    for (auto& r : routines_) {
        if (r->id != id.value || !r->root) continue;
        if (r->running)
            r->stopRequested = true;
        else
            Finish(*r);
        return;
    }
}

void CoroutineScheduler::StopAll(Component& owner) {
    const std::vector<Routine*> owned = owner.routines_;
    for (Routine* r : owned) {
        if (r->running)
            r->stopRequested = true;
        else
            Finish(*r);
    }
}

void CoroutineScheduler::BeginWait(Routine& routine, std::coroutine_handle<> leaf, WaitKind kind, double seconds) {
    const Clock& clock = engine_.clock();
    routine.leaf = leaf;
    routine.wait = kind;
    routine.waitFrame = clock.frameCount;
    if (kind == WaitKind::ScaledSeconds) routine.until = clock.time + seconds;
    if (kind == WaitKind::RealSeconds) routine.until = clock.realtime + seconds;
}

bool CoroutineScheduler::WaitIsOver(const Routine& r) const {
    const Clock& clock = engine_.clock();
    if (!r.root || r.running || r.waitFrame >= clock.frameCount) return false;
    switch (r.wait) {
        case WaitKind::ScaledSeconds: return clock.time + kClockTolerance >= r.until;
        case WaitKind::RealSeconds: return clock.realtime + kClockTolerance >= r.until;
        case WaitKind::NextFrame: return true;
        default: return false;
    }
}

void CoroutineScheduler::ResumeAfterUpdate() {
    for (std::size_t i = 0; i < routines_.size(); ++i)
        if (WaitIsOver(*routines_[i])) Resume(*routines_[i]);
}

void CoroutineScheduler::ResumeFixedUpdate() { ResumeWaitingFor(WaitKind::FixedUpdate); }

void CoroutineScheduler::ResumeEndOfFrame() { ResumeWaitingFor(WaitKind::EndOfFrame); }

void CoroutineScheduler::ResumeWaitingFor(WaitKind kind) {
    // Only waits begun before this point: a coroutine that waits for the same point again while being
    // resumed here goes on at the next such point.
    std::vector<Routine*> due;
    for (auto& r : routines_)
        if (r->root && !r->running && r->wait == kind) due.push_back(r.get());
    for (Routine* r : due)
        if (r->root && r->wait == kind) Resume(*r);
}

void CoroutineScheduler::Compact() {
    std::erase_if(routines_, [](const auto& r) { return !r->root; });
}

std::size_t CoroutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return r->root != nullptr; }));
}

}  // namespace engine
