/*
 * Collects triggers as they are set and runs their recipes, in that order, at the next update.
 */
#include "engine/widgets/Animator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"

inline namespace engine {

Animator& Animator::Register(std::string trigger, Recipe recipe) {
    animations.push_back({std::move(trigger), std::move(recipe)});
    return *this;
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto animation = std::ranges::find(animations, trigger, &Animation::trigger);
    if (animation == animations.end()) return Log::Error("[Animator] {} has no trigger {}", GetNode().Name(), trigger);
    // A trigger set twice plays once, at its latest place in the order.
    ResetTrigger(trigger);
    triggered.push_back(animation - animations.begin());
    Engine::Current().KeepAwake();
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase_if(triggered, [&](std::size_t index) { return animations[index].trigger == trigger; });
}

void Animator::OnUpdate() {
    // The list is emptied first, so a trigger that a recipe sets waits for the next update.
    for (const std::size_t index : std::exchange(triggered, {})) {
        state = animations[index].trigger;
        // When several triggers are set, each recipe runs but stops the tweens of the one before.
        Tween::KillAll(GetNode());
        animations[index].recipe(GetNode());
    }
}

}  // namespace engine
