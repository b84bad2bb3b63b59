#include "engine/core/coroutine.hpp"

#include <algorithm>
#include <iterator>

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
    for (Routine& r : entries_)
        if (r.root) r.root.destroy();
}

CoroutineId CoroutineScheduler::Start(Component& owner, Co co) {
    if (!co.handle_) return {};
    if (!owner.gameObject().activeInHierarchy() || !owner.IsAlive()) {
        Log::Warn("Coroutine not started: '", owner.gameObject().name(), "' is inactive");
        return {};
    }
    Routine* entry = nullptr;
    if (free_.empty()) {
        entry = &entries_.emplace_back();
    } else {
        entry = free_.back();
        free_.pop_back();
        const std::uint64_t serial = entry->waitSerial;  // keeps counting, so old queued waits stay stale
        *entry = Routine{};
        entry->waitSerial = serial;
    }
    Routine& routine = *entry;
    routine.scheduler = this;
    routine.id = nextId_++;
    routine.owner = &owner;
    routine.root = co.release();
    routine.leaf = routine.root;
    routine.root.promise().routine = &routine;
    owner.routines_.push_back(&routine);
    ++running_;
    Resume(routine);
    return CoroutineId{routine.id, &routine};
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
    if (routine.wait == WaitKind::ScaledSeconds || routine.wait == WaitKind::RealSeconds ||
        routine.wait == WaitKind::NextFrame)
        ++staleAfterUpdate_;
    ++routine.waitSerial;
    --running_;
    ended_.push_back(&routine);
    // Destroying the root destroys the whole chain: each awaited Co lives in its parent's frame.
    std::exchange(routine.root, nullptr).destroy();
}

void CoroutineScheduler::Stop(CoroutineId id) {
    Routine* r = id.routine;
    if (!r || r->id != id.value || !r->root) return;
    if (r->running)
        r->stopRequested = true;
    else
        Finish(*r);
}

void CoroutineScheduler::StopAll(Component& owner) {
    if (owner.routines_.empty()) return;
    // A copy, since finishing a routine takes it off the list (and the destructors in its frame may start
    // or stop others). Its storage is reused: unloading a scene stops every coroutine of it at once.
    std::vector<Routine*> owned = std::exchange(stopping_, {});
    owned.assign(owner.routines_.begin(), owner.routines_.end());
    for (Routine* r : owned) {
        if (r->running)
            r->stopRequested = true;
        else
            Finish(*r);
    }
    owned.clear();
    stopping_ = std::move(owned);
}

void CoroutineScheduler::BeginWait(Routine& routine, std::coroutine_handle<> leaf, WaitKind kind, double seconds) {
    const Clock& clock = engine_.clock();
    routine.leaf = leaf;
    routine.wait = kind;
    Queued queued{&routine, ++routine.waitSerial, routine.id, clock.frameCount, 0};
    const auto timed = [&](TimedQueue& queue, double now) {
        queued.until = now + seconds;
        queue.Add(queued);
    };
    switch (kind) {
        case WaitKind::ScaledSeconds: timed(scaled_, clock.time); break;
        case WaitKind::RealSeconds: timed(realtime_, clock.realtime); break;
        case WaitKind::NextFrame: nextFrame_.push_back(queued); break;
        case WaitKind::EndOfFrame: endOfFrame_.push_back(queued); break;
        case WaitKind::FixedUpdate: fixedUpdate_.push_back(queued); break;
        case WaitKind::None: break;
    }
}

void CoroutineScheduler::TimedQueue::JoinArrivals() {
    if (arrivals_.empty()) return;
    const auto sooner = [](const Queued& a, const Queued& b) { return a.EndsBefore(b); };
    if (!std::is_sorted(arrivals_.begin(), arrivals_.end(), sooner))
        std::sort(arrivals_.begin(), arrivals_.end(), sooner);
    // The taken entries go once they are half of the storage, so each is moved a bounded number of times.
    if (2 * head_ >= held_.size()) {
        held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
    if (held_.empty()) {
        held_.swap(arrivals_);
    } else if (!arrivals_.front().EndsBefore(held_.back())) {
        held_.insert(held_.end(), arrivals_.begin(), arrivals_.end());
    } else {
        merged_.clear();
        std::merge(held_.begin() + static_cast<std::ptrdiff_t>(head_), held_.end(), arrivals_.begin(), arrivals_.end(),
                   std::back_inserter(merged_), sooner);
        held_.swap(merged_);
        head_ = 0;
    }
    arrivals_.clear();
}

void CoroutineScheduler::TimedQueue::TakeDue(double reached, std::uint64_t frame, std::vector<Queued>& due) {
    JoinArrivals();
    kept_.clear();
    std::size_t i = head_;
    for (; i < held_.size() && held_[i].until <= reached; ++i) {
        const Queued& queued = held_[i];
        (queued.frame < frame ? due : kept_).push_back(queued);
    }
    // The waits begun in this frame stay at the front, still in order.
    head_ = i - kept_.size();
    std::copy(kept_.begin(), kept_.end(), held_.begin() + static_cast<std::ptrdiff_t>(head_));
}

void CoroutineScheduler::TimedQueue::DropStale() {
    held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
    for (std::vector<Queued>* waits : {&held_, &arrivals_})
        std::erase_if(*waits, [](const Queued& queued) { return queued.Stale(); });
}

std::size_t CoroutineScheduler::ResumeInStartOrder(std::vector<Queued>& due) {
    const auto started = [](const Queued& a, const Queued& b) { return a.id < b.id; };
    if (!std::is_sorted(due.begin(), due.end(), started)) std::sort(due.begin(), due.end(), started);
    // One resumed first may stop or restart another: only waits still current go on.
    std::size_t stale = 0;
    for (const Queued& queued : due) {
        if (queued.Current())
            Resume(*queued.routine);
        else if (queued.Stale())
            ++stale;
    }
    return stale;
}

void CoroutineScheduler::DropStaleAfterUpdate() {
    constexpr std::size_t kFew = 1024;  // below this many, they leave as their time comes
    if (staleAfterUpdate_ < kFew || 2 * staleAfterUpdate_ < scaled_.size() + realtime_.size() + nextFrame_.size())
        return;
    scaled_.DropStale();
    realtime_.DropStale();
    std::erase_if(nextFrame_, [](const Queued& queued) { return queued.Stale(); });
    staleAfterUpdate_ = 0;
}

void CoroutineScheduler::ResumeAfterUpdate() {
    DropStaleAfterUpdate();
    const Clock& clock = engine_.clock();
    due_.clear();
    std::size_t kept = 0;
    for (const Queued& queued : nextFrame_) {
        if (queued.frame < clock.frameCount)
            due_.push_back(queued);
        else
            nextFrame_[kept++] = queued;
    }
    nextFrame_.resize(kept);
    scaled_.TakeDue(clock.time + kClockTolerance, clock.frameCount, due_);
    realtime_.TakeDue(clock.realtime + kClockTolerance, clock.frameCount, due_);
    staleAfterUpdate_ -= std::min(staleAfterUpdate_, ResumeInStartOrder(due_));
}

void CoroutineScheduler::ResumeFixedUpdate() { ResumeWaitingFor(fixedUpdate_); }

void CoroutineScheduler::ResumeEndOfFrame() { ResumeWaitingFor(endOfFrame_); }

void CoroutineScheduler::ResumeWaitingFor(std::vector<Queued>& queue) {
    // Only waits begun before this point: a coroutine that waits for the same point again while being
    // resumed here goes on at the next such point. The two lists trade their storage.
    due_.clear();
    due_.swap(queue);
    ResumeInStartOrder(due_);
}

void CoroutineScheduler::Compact() {
    free_.insert(free_.end(), ended_.begin(), ended_.end());
    ended_.clear();
}

std::size_t CoroutineScheduler::RunningCount() const { return running_; }

}  // namespace engine
