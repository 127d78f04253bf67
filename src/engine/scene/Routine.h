#pragma once

#include <coroutine>
#include <utility>

#include "engine/scene/Handle.h"

inline namespace engine {

class Task;

/// What a routine can wait for.
struct Wait {
    enum class Kind { GameTime, UnscaledTime, NextFrame, EndOfFrame };

    Kind kind = Kind::NextFrame;
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        Park(*routine.promise().task, routine);
    }
    void await_resume() const noexcept {}

private:
    void Park(Task& task, std::coroutine_handle<> routine) const;
};

constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
constexpr Wait UnscaledSeconds(float seconds) {
    return {Wait::Kind::UnscaledTime, seconds};
}
constexpr Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
/// Resumes once this frame has been drawn.
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A coroutine that runs over several frames. Hand it to `Component::StartRoutine`, or `co_await` it in another.
/// It outlives its caller, so it takes its parameters by value and is never a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) const noexcept { return finished.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }

        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const noexcept { return !frame; }
    Frame await_suspend(Frame caller) const noexcept {
        frame.promise().task = caller.promise().task;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const noexcept {}

private:
    friend class Task;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// A started routine or a delayed call. Empty, finished and stopped ones are all simply not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Task& task);

    bool IsRunning() const;
    void Stop();

private:
    Handle<Task> task;
};

}  // namespace engine
