#pragma once

#include <memory>
#include <vector>

#include "engine/Fwd.h"
#include "engine/scene/Task.h"

inline namespace engine {

/// Decides when components' hooks and routines run, and when what was destroyed goes away.
class Scheduler {
public:
    /// Wakes a new component: now, or when the tree that is being built is whole.
    void Admit(Component& component);
    void BeginBuild() { ++buildDepth; }
    void EndBuild();
    /// Ends a build that failed. What it had made never wakes.
    void AbandonBuild();

    void Schedule(Component& component);
    RoutineHandle Start(Component& owner, Routine routine, Task::Kind kind);
    void DestroyLater(Node& node);
    void DestroyLater(Component& component);

    void RunFirstFrames();
    void RunUpdates();
    void ResumeDueRoutines();
    void ResumeEndOfFrameRoutines();
    void RemoveDestroyed();

    /// How long nothing that is scheduled needs a frame.
    double SecondsUntilDue() const;

private:
    void Resume(bool (Task::*isReady)() const);

    int buildDepth = 0;
    std::vector<Handle<Component>> beingBuilt;
    std::vector<Handle<Component>> starting;
    std::vector<Handle<Component>> updating;
    std::vector<std::unique_ptr<Task>> tasks;
    std::vector<Handle<Node>> doomedNodes;
    std::vector<Handle<Component>> doomedComponents;
};

}  // namespace engine
