/*
 * Keeps the lists that decide whose hook or routine runs next. A component goes through starting
 * to updating, while tasks are owned here and polled until they end. Components and nodes are held
 * by handles that are tested before use, because a hook may destroy what a list still names.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

inline namespace engine {

void Scheduler::Admit(Component& component) {
    if (buildDepth == 0) return component.FollowActivity();
    component.beingBuilt = true;
    beingBuilt.emplace_back(component);
}

void Scheduler::EndBuild() {
    if (--buildDepth > 0) return;
    const auto built = std::exchange(beingBuilt, {});
    // Two loops, so that no hook run by the first waking meets a component of this build still
    // marked as being built.
    for (const auto& component : built) {
        if (component) component->beingBuilt = false;
    }
    for (const auto& component : built) {
        if (component) component->FollowActivity();
    }
}

void Scheduler::AbandonBuild() {
    if (--buildDepth == 0) beingBuilt.clear();
}

void Scheduler::Schedule(Component& component) {
    // The scheduled flag keeps a component from being listed twice. A started one skips
    // OnFirstFrame.
    if (!component.wantsUpdates || std::exchange(component.scheduled, true)) return;
    (component.started ? updating : starting).emplace_back(component);
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, Task::Kind kind) {
    Task& task = *tasks.emplace_back(std::make_unique<Task>(owner, std::move(routine), kind));
    // Runs up to the first wait within this call, so an exception reaches the caller. The task
    // sits behind a pointer because its promise keeps its address while the list grows.
    if (task.IsRunning()) task.Resume();
    return RoutineHandle(task);
}

void Scheduler::DestroyLater(Node& node) {
    doomedNodes.emplace_back(node);
}

void Scheduler::DestroyLater(Component& component) {
    doomedComponents.emplace_back(component);
}

void Scheduler::RunFirstFrames() {
    while (!starting.empty()) {
        for (const auto& component : std::exchange(starting, {})) {
            if (!component) continue;
            // A disabled one leaves the list unmarked, so Schedule can take it again.
            component->scheduled = component->enabled;
            if (!component->enabled) continue;
            component->started = true;
            updating.push_back(component);
            Engine::Current().Attempt([&] { component->OnFirstFrame(); });
        }
    }
}

void Scheduler::RunUpdates() {
    // By index: a hook may enable another component, which joins the list.
    for (std::size_t index = 0; index < updating.size(); ++index) {
        Component* component = updating[index].Get();
        if (!component || !component->enabled || component->destroyed) continue;
        Engine::Current().Attempt([&] { component->OnUpdate(); });
    }
    // Erased only after the loop, which keeps its indices valid while hooks run.
    std::erase_if(updating, [](const Handle<Component>& component) {
        if (!component) return true;
        component->scheduled = component->enabled && component->wantsUpdates;
        return !component->scheduled;
    });
}

void Scheduler::ResumeDueRoutines() {
    Resume(&Task::IsDue);
}

void Scheduler::ResumeEndOfFrameRoutines() {
    Resume(&Task::WaitsForEndOfFrame);
}

void Scheduler::Resume(bool (Task::*isReady)() const) {
    // The count is fixed first: tasks started by a resumed routine have already run to their first
    // wait.
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
        Task& task = *tasks[index];
        if (task.IsRunning() && (task.*isReady)()) Engine::Current().Attempt([&] { task.Resume(); });
    }
    std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

void Scheduler::RemoveDestroyed() {
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        const auto nodes = std::exchange(doomedNodes, {});
        auto components = std::exchange(doomedComponents, {});
        const std::size_t singleComponents = components.size();
        for (const auto& node : nodes) {
            if (node) node->VisitComponents([&](Component& component) { components.emplace_back(component); });
        }
        // All hooks of this round run before anything is removed, while the tree is still whole.
        for (const auto& component : components) {
            if (component) Engine::Current().Attempt([&] { component->RunDestructionHooks(); });
        }
        // Components below doomed nodes were added for their hooks only and go with their node.
        // With 2 single ones and 5 below nodes, 7 run hooks and 2 are removed here.
        components.resize(singleComponents);
        for (const auto& component : components) {
            if (component) component->node->Remove(*component);
        }
        for (const auto& node : nodes) {
            // Dropping the result of Detach deletes the node and its children, which can empty a
            // later handle.
            if (node) node->Detach();
        }
    }
}

double Scheduler::SecondsUntilDue() const {
    if (!starting.empty()) return 0;
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& task : tasks) {
        if (task->IsRunning()) soonest = std::min(soonest, task->SecondsUntilDue());
    }
    return soonest;
}

}  // namespace engine
