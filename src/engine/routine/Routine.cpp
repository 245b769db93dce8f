/*
 * Runs timed coroutines in steps: Start takes over a routine's frame, runs it to its first wait
 * and keeps it as a task. Each wait writes its kind and due time into the task, and ResumeTimed or
 * ResumeEndOfFrame reads them to decide which routines continue. A nested routine shares its
 * caller's task. Ending or stopping a routine only sets flags, and Sweep destroys the frames
 * afterwards.
 */
#include "engine/routine/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_handle) _handle.destroy();
        _handle = o._handle;
        o._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    RoutineTask* task = caller.promise().task;
    _handle.promise().task = task;
    _handle.promise().continuation = caller;
    // The scheduler resumes current, so a wait inside the child later continues the child, not the
    // caller.
    if (task) task->current = _handle;
    return _handle;  // start the child at once
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // If A awaits B, the end of B makes A current again and jumps straight into it. The end of A
    // finds no continuation, so it marks the task done and returns control to Resume.
    auto& p = h.promise();
    if (p.continuation) {
        if (p.task) {
            p.task->current = p.continuation;
            p.task->wait = WaitKind::None;
        }
        return p.continuation;
    }
    if (p.task) p.task->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("routine failed with an unknown error");
    }
    // The routine's frame ends here; the scheduler drops it.
    if (task) task->stopped = true;
}

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    Clock& clock = Engine::Current().clock();
    task->wait = kind;
    // At time 2.0 a wait of 0.5 gives until = 2.5; the frame number keeps even a zero timed wait
    // from ending in this frame.
    task->frameStarted = clock.frameCount();
    if (kind == WaitKind::GameTime) task->until = clock.time() + seconds;
    if (kind == WaitKind::UnscaledTime) task->until = clock.unscaledTime() + seconds;
}

void Routines::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return;
    auto task = std::make_unique<RoutineTask>();
    task->owner = Ref<Component>(&owner);
    // Sweep takes one off for each frame it destroys, and StopAll returns early at zero.
    ++owner._routines;
    task->root = h;
    task->current = h;
    h.promise().task = task.get();
    RoutineTask& ref = *task;
    _tasks.push_back(std::move(task));
    Resume(ref);
    Sweep();
}

void Routines::Resume(RoutineTask& task) {
    if (task.done || task.stopped) return;
    // Cleared before resuming, because the routine records its next wait during the call.
    task.wait = WaitKind::None;
    task.running = true;
    ++_resumeDepth;
    task.current.resume();
    --_resumeDepth;
    task.running = false;
    if (task.done || task.stopped) _ended = true;
}

void Routines::StopAll(const Component& owner) {
    if (owner._routines == 0) return;
    for (auto& t : _tasks)
        if (t->owner.get() == &owner) {
            t->stopped = true;
            _ended = true;
        }
    Sweep();
}

void Routines::Sweep() {
    // Frames are destroyed only when no routine is mid-resume, since one may be stopping itself.
    // A routine whose owner is gone was stopped when its owner was destroyed.
    if (!_ended || _resumeDepth > 0) return;
    _ended = false;
    for (auto& t : _tasks)
        if ((t->done || t->stopped || !t->owner.alive()) && !t->running && t->root) {
            // A child awaited as a temporary lives in its caller's frame, so destroying the root
            // destroys it too.
            t->root.destroy();
            t->root = {};
            if (Component* owner = t->owner.get()) --owner->_routines;
        }
    std::erase_if(_tasks, [](const std::unique_ptr<RoutineTask>& t) { return !t->root; });
}

void Routines::ResumeTimed(double time, double unscaledTime, std::int64_t frame) {
    _time = time;
    _unscaledTime = unscaledTime;
    _frame = frame;
    // Routines started during this step wait for the next one: walk the ones present now.
    size_t count = _tasks.size();
    // Absorbs rounding in the times: a wait until 1.5 is already due at 1.49999995.
    constexpr double kEpsilon = 1e-7;
    for (size_t i = 0; i < count; ++i) {
        // The task is held by pointer, so this reference survives _tasks growing when the resumed
        // routine starts another.
        RoutineTask& t = *_tasks[i];
        if (t.done || t.stopped) continue;
        bool ready = false;
        switch (t.wait) {
            // A timed wait always lasts at least until the next frame.
            case WaitKind::GameTime: ready = frame > t.frameStarted && time + kEpsilon >= t.until; break;
            case WaitKind::UnscaledTime:
                ready = frame > t.frameStarted && unscaledTime + kEpsilon >= t.until;
                break;
            case WaitKind::NextFrame: ready = frame > t.frameStarted; break;
            default: break;
        }
        if (ready && t.owner.alive()) Resume(t);
    }
    Sweep();
}

void Routines::ResumeEndOfFrame() {
    size_t count = _tasks.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& t = *_tasks[i];
        // Each task is visited once per call, so a new end-of-frame wait made here holds until the
        // next call.
        if (t.wait == WaitKind::EndOfFrame && !t.done && !t.stopped && t.owner.alive()) Resume(t);
    }
    Sweep();
}

void Routines::Clear() {
    for (auto& t : _tasks) t->stopped = true;
    _ended = true;
    int depth = _resumeDepth;
    // Lets Sweep work even inside a resume; the running flag still spares the frames now
    // executing.
    _resumeDepth = 0;
    Sweep();
    _resumeDepth = depth;
}

}  // namespace engine
