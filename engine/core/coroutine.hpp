#pragma once
// Coroutines: timed sequences written as C++20 coroutines of one type, Co.
//
//   Co Ctrl_X::EsperarYTerminar() { co_await WaitForSeconds(1.5f); ventanaFin->SetActive(true); }
//   StartCoroutine(EsperarYTerminar());
//
// Rules (the engine's contract, with the choices it leaves open):
// - A Co does nothing until StartCoroutine hands it to the scheduler, which runs it at once up to its
//   first wait. A Co awaited inside another runs at once too; the outer one goes on when it finishes.
// - Every timed wait and NextFrame lasts at least until the next frame: begun in frame F, it ends at the
//   earliest in F + 1 (WaitForSeconds(0) is one frame). EndOfFrame and WaitForFixedUpdate end at the next
//   such point, which may be in the same frame.
// - WaitForSeconds counts scaled time, so it stands still at time scale 0; WaitForSecondsRealtime counts
//   real time. Both end at the first resume point where the clock has reached the target (with a
//   microsecond of tolerance, so that a virtual clock's sums of 1/30 s land on whole seconds).
// - Resume points in a frame: WaitForFixedUpdate after each physics step; WaitForSeconds,
//   WaitForSecondsRealtime and NextFrame after Update; EndOfFrame after rendering.
// - StopAllCoroutines, StopCoroutine, deactivating the owner's object or destroying the owner end a
//   coroutine for good: its frame (and every Co it awaits) is destroyed and never resumes. A coroutine
//   that stops itself ends at its next wait.
#include <coroutine>
#include <deque>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

namespace engine {

class Component;
class CoroutineScheduler;
class Engine;
struct Routine;

enum class WaitKind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, FixedUpdate };

class Co {
public:
    struct promise_type {
        Routine* routine = nullptr;              // the scheduler entry that drives this chain
        std::coroutine_handle<> continuation;    // the coroutine awaiting this one, if any
        bool startingInline = false;             // being run from its awaiter, up to its first wait

        Co get_return_object() { return Co(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Co() = default;
    Co(Co&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Co& operator=(Co&& other) noexcept;
    Co(const Co&) = delete;
    Co& operator=(const Co&) = delete;
    ~Co();

    // Awaiting a Co runs it at once, inside the awaiting coroutine's scheduler entry.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    bool await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    friend class CoroutineScheduler;
    explicit Co(Handle h) : handle_(h) {}
    Handle release() { return std::exchange(handle_, nullptr); }
    Handle handle_;
};

// The awaitable of every built-in wait.
struct Wait {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle waiting) const;
    void await_resume() const noexcept {}
};

inline Wait WaitForSeconds(float seconds) { return {WaitKind::ScaledSeconds, seconds}; }
inline Wait WaitForSecondsRealtime(float seconds) { return {WaitKind::RealSeconds, seconds}; }
inline Wait NextFrame() { return {WaitKind::NextFrame, 0}; }
inline Wait EndOfFrame() { return {WaitKind::EndOfFrame, 0}; }
inline Wait WaitForFixedUpdate() { return {WaitKind::FixedUpdate, 0}; }

// A started coroutine, for StopCoroutine. Stale handles are harmless.
struct CoroutineId {
    std::uint64_t value = 0;
    Routine* routine = nullptr;  // its scheduler entry, which ids are checked against (entries are reused)
    explicit operator bool() const { return value != 0; }
};

struct Routine {
    CoroutineScheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Co::Handle root;
    std::coroutine_handle<> leaf;  // the innermost suspended coroutine of the chain
    WaitKind wait = WaitKind::None;
    std::uint64_t waitSerial = 0;  // counts the waits (and the end): tells a queued wait from a stale one
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

// Owns every running coroutine. The engine calls the Resume* points in its frame.
class CoroutineScheduler {
public:
    explicit CoroutineScheduler(Engine& engine) : engine_(engine) {}
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;
    ~CoroutineScheduler();

    CoroutineId Start(Component& owner, Co co);
    void Stop(CoroutineId id);
    void StopAll(Component& owner);

    void ResumeFixedUpdate();
    void ResumeAfterUpdate();
    void ResumeEndOfFrame();
    // Lets the entries of the coroutines ended this frame be reused.
    void Compact();

    std::size_t RunningCount() const;

    // Called by the waits: records what the coroutine of `routine` now waits for.
    void BeginWait(Routine& routine, std::coroutine_handle<> leaf, WaitKind kind, double seconds);

private:
    // A routine's wait as queued; stale once the routine has waited again or ended. It carries what
    // deciding that it is due takes, so a queue is read without visiting its routines.
    struct Queued {
        Routine* routine;
        std::uint64_t serial;
        std::uint64_t id;     // the routine's start order
        std::uint64_t frame;  // the frame in which the wait began
        double until;         // timed waits: the clock value to reach
        bool Stale() const { return routine->waitSerial != serial; }
        bool Current() const { return !Stale() && routine->root && !routine->running; }
        bool EndsBefore(const Queued& other) const {
            return until < other.until || (until == other.until && id < other.id);
        }
    };
    // The waits of one timed kind, soonest first (ties in start order), so a frame reads only those that
    // end. Waits arrive in the order they begin and mostly end after every wait held (a loop waits one
    // period after another): such arrivals join by an append, others by a merge. Storage is reused.
    class TimedQueue {
    public:
        void Add(const Queued& queued) { arrivals_.push_back(queued); }
        // Moves to `due` the waits that end by `reached` and began before `frame` (a wait ends in a later
        // frame than it began, however short), stale ones included.
        void TakeDue(double reached, std::uint64_t frame, std::vector<Queued>& due);
        std::size_t size() const { return held_.size() - head_ + arrivals_.size(); }
        void DropStale();

    private:
        void JoinArrivals();
        std::vector<Queued> held_;  // sorted from head_ on; the entries before it are taken
        std::size_t head_ = 0;
        std::vector<Queued> arrivals_, merged_, kept_;
    };

    void Resume(Routine& routine);
    // Resumes the current ones among `due`, in the order they were started; answers how many were stale.
    std::size_t ResumeInStartOrder(std::vector<Queued>& due);
    void ResumeWaitingFor(std::vector<Queued>& queue);
    // Drops the waits of ended coroutines from the queues read after Update once they are most of them
    // (a scene unloaded).
    void DropStaleAfterUpdate();
    void Finish(Routine& routine);

    Engine& engine_;
    // Entries live as long as the scheduler, so a queued pointer never dangles; ended ones are reused.
    std::deque<Routine> entries_;
    std::vector<Routine*> ended_;  // ended this frame: free from the next Compact on
    std::vector<Routine*> free_;
    std::size_t running_ = 0;
    // Every wait sits in the queue of its kind, so a frame touches only the routines whose wait ends.
    std::vector<Queued> fixedUpdate_, endOfFrame_, nextFrame_;
    TimedQueue scaled_, realtime_;
    // Waits in the queues read after Update (or taken from them) whose coroutine has ended.
    std::size_t staleAfterUpdate_ = 0;
    std::vector<Queued> due_;  // the waits ending at the resume point being run
    std::vector<Routine*> stopping_;  // StopAll's copy of an owner's routines (the storage, between calls)
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
