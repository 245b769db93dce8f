#pragma once
// Routines: timed sequences written as C++20 coroutines and owned by a component.
//
//   Routine Blink(Thing& t) { t.Show(); co_await WaitForSeconds{0.5f}; t.Hide(); }
//   component.StartRoutine(Blink(thing));
//
// A routine runs at once up to its first wait. Waits on game time, unscaled time and the next frame
// resume after the frame's updates; waits for the end of the frame resume after rendering. Awaiting
// another Routine runs it to its end first. A routine stops (its frame is destroyed, never resumed)
// when its owner is destroyed, its object deactivated, or StopAllRoutines is called.
//
// The scheduler resumes routines in the order they were started. It costs little for the many
// components that own no routine: stopping their routines is a counter's check, and finished
// routines are cleared away only when some have finished.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
struct RoutineTask;

enum class WaitKind { None, GameTime, UnscaledTime, NextFrame, EndOfFrame };

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(o._handle) { o._handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Awaiting a routine runs it as part of the caller until it ends.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept {}

    Handle Release() {
        Handle h = _handle;
        _handle = {};
        return h;
    }

private:
    Handle _handle;
};

/// Shared by the awaitables below: records what the running routine waits for.
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits `seconds` of game time (scaled by the time scale).
struct WaitForSeconds : WaitAwaiter {
    explicit WaitForSeconds(float s) : WaitAwaiter{WaitKind::GameTime, s} {}
};
/// Waits `seconds` of real time, whatever the time scale.
struct WaitForSecondsRealtime : WaitAwaiter {
    explicit WaitForSecondsRealtime(float s) : WaitAwaiter{WaitKind::UnscaledTime, s} {}
};
/// Waits until the next frame's routine step.
struct NextFrame : WaitAwaiter {
    NextFrame() : WaitAwaiter{WaitKind::NextFrame, 0} {}
};
/// Waits until the end of this frame (after rendering).
struct WaitForEndOfFrame : WaitAwaiter {
    WaitForEndOfFrame() : WaitAwaiter{WaitKind::EndOfFrame, 0} {}
};

/// One started routine: its outermost frame, the frame running now, and what it waits for.
struct RoutineTask {
    Ref<Component> owner;
    Routine::Handle root;
    std::coroutine_handle<> current;
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::int64_t frameStarted = 0;
    bool done = false;
    bool stopped = false;
    bool running = false;
};

/// The routine scheduler of one engine.
class Routines {
public:
    Routines() = default;
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;
    ~Routines() { Clear(); }

    void Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    /// Resumes routines waiting on time or on the next frame.
    void ResumeTimed(double time, double unscaledTime, std::int64_t frame);
    /// Resumes routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    void Clear();
    size_t count() const { return _tasks.size(); }

private:
    void Resume(RoutineTask& task);
    /// Destroys the frames of the routines that have ended or were stopped, when there are any.
    void Sweep();

    std::vector<std::unique_ptr<RoutineTask>> _tasks;
    bool _ended = false;  // some routine may have ended or been stopped since the last sweep
    double _time = 0, _unscaledTime = 0;
    std::int64_t _frame = 0;
    int _resumeDepth = 0;
};

}  // namespace engine
