/*
 * Follows one started routine from wait to wait. Awaiting a Wait parks the innermost coroutine
 * here, the scheduler polls the task, and Resume goes on from that point; a nested routine shares
 * the task of its caller.
 */
#include "engine/scene/Task.h"

#include <limits>

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

inline namespace engine {

namespace {

/// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double TIME_TOLERANCE = 1e-5;

}  // namespace

Task::Task(Component& owner, Routine started, Kind kind)
    : owner(owner), routine(std::move(started)), kind(kind), generation(OwnerGeneration()), resumeAt(routine.frame) {
    if (routine.frame) routine.frame.promise().task = this;
}

int Task::OwnerGeneration() const {
    return kind == Kind::Routine ? owner->routineGeneration : owner->invokeGeneration;
}

bool Task::IsRunning() const {
    // The owner is tested before its counter is read. A changed counter ends the tasks of that
    // kind begun earlier.
    return !stopped && routine.frame && !routine.frame.done() && owner && generation == OwnerGeneration();
}

void Task::Park(Wait newWait, std::coroutine_handle<> newResumeAt) {
    wait = newWait;
    resumeAt = newResumeAt;
    parkedFrame = Time::FrameCount();
    dueTime = (wait.kind == Wait::Kind::GameTime ? Time::Now() : Time::UnscaledNow()) + wait.seconds - TIME_TOLERANCE;
}

void Task::Resume() {
    try {
        resumeAt.resume();
    } catch (...) {
        // An exception in an awaited routine leaves its caller suspended and not done, so only
        // this mark ends the task.
        stopped = true;
        throw;
    }
}

bool Task::IsDue() const {
    // Even a wait of 0 seconds takes until a later frame.
    return !WaitsForEndOfFrame() && Time::FrameCount() > parkedFrame && SecondsUntilDue() <= 0;
}

double Task::SecondsUntilDue() const {
    if (wait.kind != Wait::Kind::GameTime) return dueTime - Time::UnscaledNow();
    if (Time::Scale() <= 0) return std::numeric_limits<double>::infinity();
    // At a scale of 0.5, 2 game seconds take 4 real ones.
    return (dueTime - Time::Now()) / Time::Scale();
}

void Wait::Park(Task& task, std::coroutine_handle<> routine) const {
    task.Park(*this, routine);
}

RoutineHandle::RoutineHandle(Task& task) : task(task) {}

bool RoutineHandle::IsRunning() const {
    return task && task->IsRunning();
}

void RoutineHandle::Stop() {
    // Only marks the task, so a routine that stops itself still runs on to its next wait.
    if (task) task->Stop();
}

}  // namespace engine
