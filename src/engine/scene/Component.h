#pragma once

#include "engine/Fwd.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

inline namespace engine {

/// A behaviour on a node, made with `Node::Add`. The constructor only stores what it is given: the node is not
/// there yet. While the node is inactive no hook runs, not even `OnCreate`.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Node& GetNode() const { return *node; }
    /// Created, not destroyed, and on a node that is active in the hierarchy.
    bool IsEnabled() const { return enabled; }
    bool IsDestroyed() const { return destroyed; }
    /// Takes this component off its node at the end of the frame.
    void Destroy();

    /// Runs the routine up to its first wait. It ends when the node is deactivated, and is not begun on an inactive
    /// one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineGeneration; }
    /// Calls back after some game time, active or not, unless this component is gone by then.
    RoutineHandle Invoke(float seconds, Action callback);
    void CancelInvokes() { ++invokeGeneration; }

protected:
    /// Runs inside `Node::Add`, active or not, while the tree round the node may still be unfinished.
    virtual void OnAttach() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// The node was laid out for the first time, or its size has changed.
    virtual void OnResized() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// Runs only if `OnCreate` did. Everything that is destroyed along with this component is still alive.
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class Node;
    friend class Scheduler;
    friend class Task;

    /// Every frame. A component that does not override it is never asked again, and so costs nothing.
    virtual void OnUpdate() { wantsUpdates = false; }

    /// Runs the hooks that bring this component in line with its node's activity.
    void FollowActivity();
    void RunDestructionHooks();

    Node* node = nullptr;
    int routineGeneration = 0;
    int invokeGeneration = 0;
    bool beingBuilt = false;
    bool created = false;
    bool enabled = false;
    bool started = false;
    bool destroyed = false;
    bool wantsUpdates = true;
    bool scheduled = false;
};

}  // namespace engine
