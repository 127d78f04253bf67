/*
 * Moves a component through its hooks as its node's activity changes, and hands destruction and
 * routines to the engine's scheduler. `FollowActivity` compares the component's flags with the
 * node's state and runs the hooks that are due. Each flag changes before its hook is called, so a
 * hook that leads back here does not run twice.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

inline namespace engine {

namespace {

Routine CallAfter(float seconds, Action callback) {
    co_await Seconds(seconds);
    callback();
}

}  // namespace

void Component::Destroy() {
    if (std::exchange(destroyed, true)) return;
    Engine::Current().GetScheduler().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node->ActiveInHierarchy()) return {};
    return Engine::Current().GetScheduler().Start(*this, std::move(routine), Task::Kind::Routine);
}

RoutineHandle Component::Invoke(float seconds, Action callback) {
    return Engine::Current().GetScheduler().Start(*this, CallAfter(seconds, std::move(callback)),
                                                  Task::Kind::DelayedCall);
}

void Component::FollowActivity() {
    if (beingBuilt || destroyed) return;
    if (!node->ActiveInHierarchy()) {
        StopAllRoutines();
        if (std::exchange(enabled, false)) OnDisable();
        return;
    }
    if (!std::exchange(created, true)) OnCreate();
    // `OnCreate` may have destroyed the component, switched its node off, or enabled it through a
    // nested call.
    if (enabled || destroyed || !node->ActiveInHierarchy()) return;
    enabled = true;
    Engine::Current().GetScheduler().Schedule(*this);
    OnEnable();
}

void Component::RunDestructionHooks() {
    // Set first so that `FollowActivity` does nothing if a hook changes the node's activity.
    destroyed = true;
    if (std::exchange(enabled, false)) OnDisable();
    if (std::exchange(created, false)) OnDestroy();
}

}  // namespace engine
