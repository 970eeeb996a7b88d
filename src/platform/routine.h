#pragma once
// Step routines: C++20 coroutines that the scheduler resumes every frame or after a wait.
//
//   platform::Routine Blink(Label& label) {
//       for (;;) { label.visible = !label.visible; co_await platform::WaitSeconds{0.5}; }
//   }
//   component.StartRoutine(Blink(label));
//
// A routine runs at once up to its first wait. Awaiting another Routine runs it to its end
// before the caller goes on. Every routine belongs to an owner, and all of one owner's routines
// can be stopped together.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Scheduler;
struct RoutineTask;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;             // the top-level run this frame belongs to
        std::coroutine_handle<> parent;          // set when awaited by another routine
        bool failed = false;                     // ended by an exception
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    // Whether the routine ended by an exception (which ends it alone); the awaiting routine goes
    // on either way and may ask here once the await is over.
    bool Failed() const { return handle_ && handle_.promise().failed; }

    // Awaiting a routine from another routine runs it as a nested step.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    friend class Scheduler;
    explicit Routine(Handle h) : handle_(h) {}
    Handle Release() { Handle h = handle_; handle_ = {}; return h; }
    Handle handle_{};
};

// What a suspended routine waits for.
enum class WaitKind { NextFrame, GameSeconds, RealSeconds, Until };

struct RoutineTask {
    std::uint64_t id = 0;
    const void* owner = nullptr;
    Routine::Handle root{};
    std::coroutine_handle<> current{};  // innermost suspended frame, resumed next
    WaitKind wait = WaitKind::NextFrame;
    double wakeAt = 0;
    std::function<bool()> until;
    std::uint64_t startedFrame = 0;
    bool finished = false;
    bool stopped = false;
    Scheduler* scheduler = nullptr;
};

// Wait until the next frame (a routine never resumes twice in one frame).
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Wait a number of seconds of game time.
struct WaitSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Wait a number of seconds of real time, whatever the game's time scale.
struct WaitRealSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Wait until a condition holds; it is checked once per frame.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

class Clock;

// Runs the step routines of every component. One per engine.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts a routine for an owner and runs it up to its first wait. Returns its id (0 when
    // it finished at once).
    std::uint64_t Start(const void* owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopAll(const void* owner);
    void StopEverything();
    // Runs an owner's routines to their end at once, each wait taken as over.
    void RunToEnd(const void* owner);

    // Resumes every routine whose wait is over. Called once per frame, after the clock moved.
    void Tick();

    std::size_t Running() const;
    std::size_t Running(const void* owner) const;
    const Clock& GetClock() const { return clock_; }

private:
    friend struct NextFrame;
    friend struct WaitSeconds;
    friend struct WaitRealSeconds;
    friend struct WaitUntil;
    void Resume(RoutineTask& task);
    void Sweep();

    const Clock& clock_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::uint64_t nextId_ = 1;
    RoutineTask* running_ = nullptr;
};

}  // namespace platform
