/*
 * Runs coroutines as tasks, where each task owns a root frame and remembers the innermost frame to
 * resume. A wait writes its kind and wake time into the task and suspends, and Tick compares these
 * with the clock to decide what goes on. Awaiting another routine moves the task's current frame
 * to the child, and the child's end moves it back. Stopping or finishing sets a flag, and Sweep
 * later removes the task and destroys its frame.
 */
#include "platform/routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/clock.h"
#include "platform/log.h"

namespace platform {

// Decides what runs after a routine's last statement. A nested routine hands control straight to
// its parent, while a root marks its task finished and returns to whoever called resume. The frame
// stays suspended at its end, so its owner must destroy it.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.parent) {
        if (p.task) p.task->current = p.parent;
        return p.parent;  // the awaiting routine goes on in the same frame
    }
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    // Game code throws nothing of its own; a library's exception ends this routine only.
    failed = true;
    try {
        // Rethrows the exception being handled, which is the way to learn its type here. Both
        // handlers swallow it, so the routine then reaches its final suspend like any other and
        // its parent goes on.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("step routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("step routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Links the child to the parent's task before the child runs, because its waits find the scheduler
// through that task. Returning the child's handle starts it at once, without growing the call
// stack.
std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    auto& child = handle_.promise();
    child.task = awaiting.promise().task;
    child.parent = awaiting;
    if (child.task) child.task->current = handle_;
    return handle_;
}

namespace {
// Records what the frame waits for, and makes it the one the scheduler resumes next, however
// deeply it is nested. Clearing the old condition keeps an earlier WaitUntil from lingering in the
// task.
void SetWait(Routine::Handle h, WaitKind kind, double wakeAt) {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    task->current = h;
    task->wait = kind;
    task->wakeAt = wakeAt;
    task->until = nullptr;
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const noexcept { SetWait(h, WaitKind::NextFrame, 0); }

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    // Stores a point in time, not a countdown: at game time 10.0 a wait of 0.5 gives 10.5, and the
    // first tick at or after that resumes the routine.
    SetWait(h, WaitKind::GameSeconds, task->scheduler->GetClock().Time() + seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    SetWait(h, WaitKind::RealSeconds, task->scheduler->GetClock().RealTime() + seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    SetWait(h, WaitKind::Until, 0);
    // Must follow SetWait, which empties the task's condition.
    if (RoutineTask* task = h.promise().task) task->until = std::move(condition);
}

Scheduler::~Scheduler() { StopEverything(); Sweep(); }

std::uint64_t Scheduler::Start(const void* owner, Routine routine) {
    if (!routine.Valid()) return 0;
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = owner;
    // The frame now belongs to the task, so the Routine parameter no longer destroys it when it
    // goes out of scope.
    task->root = routine.Release();
    task->current = task->root;
    task->scheduler = this;
    task->startedFrame = clock_.FrameCount();
    // Has to be set before the first resume, since a wait reached in that run looks the task up
    // through the promise.
    task->root.promise().task = task.get();
    RoutineTask& ref = *task;
    tasks_.push_back(std::move(task));
    Resume(ref);
    const std::uint64_t id = ref.id;
    if (ref.finished && running_ == nullptr) Sweep();
    return ref.finished ? 0 : id;
}

void Scheduler::Resume(RoutineTask& task) {
    // Routines can start others while running, so resumes nest. The previous value is put back
    // afterwards, and a non-null running_ makes the stop calls leave their sweeping for later,
    // because a frame must not be destroyed while it executes.
    RoutineTask* outer = running_;
    running_ = &task;
    task.current.resume();
    if (task.root.done()) task.finished = true;
    running_ = outer;
}

void Scheduler::Stop(std::uint64_t id) {
    for (auto& t : tasks_)
        if (t->id == id) t->stopped = true;
    if (!running_) Sweep();
}

void Scheduler::StopAll(const void* owner) {
    for (auto& t : tasks_)
        if (t->owner == owner) t->stopped = true;
    if (!running_) Sweep();
}

void Scheduler::StopEverything() {
    for (auto& t : tasks_) t->stopped = true;
    if (!running_) Sweep();
}

void Scheduler::Tick() {
    const double now = clock_.Time();
    const double realNow = clock_.RealTime();
    const std::uint64_t frame = clock_.FrameCount();
    // Routines started during this tick wait for the next one.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count && i < tasks_.size(); ++i) {
        RoutineTask& task = *tasks_[i];
        // A routine started earlier in this frame has already run up to its first wait, so it is
        // left for the next frame.
        if (task.finished || task.stopped || task.startedFrame == frame) continue;
        bool ready = false;
        switch (task.wait) {
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::GameSeconds: ready = now >= task.wakeAt; break;
            case WaitKind::RealSeconds: ready = realNow >= task.wakeAt; break;
            case WaitKind::Until: ready = !task.until || task.until(); break;
        }
        if (ready) Resume(task);
    }
    Sweep();
}

void Scheduler::RunToEnd(const void* owner) {
    // By index: a routine resumed here may start others (they run to their end too).
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask* task = tasks_[i].get();
        // The running routine is passed over, because resuming a coroutine that is not suspended
        // is undefined.
        if (task->owner != owner || task == running_) continue;
        while (!task->finished && !task->stopped && task->root) Resume(*task);
    }
    if (!running_) Sweep();
}

void Scheduler::Sweep() {
    // Destroying a frame may run destructors that stop further routines; collect first.
    std::vector<std::unique_ptr<RoutineTask>> done;
    // The stable partition keeps the remaining tasks in starting order, which is also the order
    // Tick resumes them in.
    auto it = std::stable_partition(tasks_.begin(), tasks_.end(),
                                    [](const auto& t) { return !(t->finished || t->stopped); });
    for (auto i = it; i != tasks_.end(); ++i) done.push_back(std::move(*i));
    tasks_.erase(it, tasks_.end());
    for (auto& t : done) {
        // Destroying the root also destroys the Routine objects held in its frame, and with them
        // the frames of nested routines.
        if (t->root) t->root.destroy();
        t->root = {};
    }
}

std::size_t Scheduler::Running() const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                                  [](const auto& t) { return !t->finished && !t->stopped; }));
}

std::size_t Scheduler::Running(const void* owner) const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [owner](const auto& t) {
        return t->owner == owner && !t->finished && !t->stopped;
    }));
}

}  // namespace platform
