#pragma once

#include "engine/scene/Routine.h"

inline namespace engine {

class Component;

/// A routine as the scheduler holds it: whose it is, and what it waits for.
class Task final : public Tracked {
public:
    /// A delayed call goes on while its owner is inactive; a routine ends then.
    enum class Kind { Routine, DelayedCall };

    Task(Component& owner, Routine routine, Kind kind);

    bool IsRunning() const;
    void Stop() { stopped = true; }
    void Park(Wait wait, std::coroutine_handle<> resumeAt);
    void Resume();

    bool WaitsForEndOfFrame() const { return wait.kind == Wait::Kind::EndOfFrame; }
    bool IsDue() const;
    /// In real time, at the present time scale.
    double SecondsUntilDue() const;

private:
    int OwnerGeneration() const;

    Handle<Component> owner;
    Routine routine;
    Kind kind;
    int generation;
    bool stopped = false;
    std::coroutine_handle<> resumeAt;
    Wait wait;
    double dueTime = 0;
    long parkedFrame = 0;
};

}  // namespace engine
