/*
 * Plays the tweens it owns once per Update and drops the dead ones at the end. Killing only sets a
 * flag, so callbacks may kill or add tweens while the loop runs.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>

#include "engine/Engine.h"

inline namespace engine {

Tween& Tweener::Add(std::unique_ptr<Tween> tween) {
    return *tweens.emplace_back(std::move(tween));
}

void Tweener::Update() {
    // By index, and only those that were there: a callback may start more.
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
        // This reference outlasts growth of the vector, which moves the pointers and not the
        // tweens.
        Tween& tween = *tweens[index];
        if (!tween.IsAlive() || (!tween.unscaled && Time::Scale() <= 0)) continue;
        bool advanced = false;
        Engine::Current().Attempt([&] {
            tween.Advance(tween.unscaled ? Time::UnscaledDelta() : Time::Delta());
            advanced = true;
        });
        // What threw once would throw in every frame.
        if (!advanced) tween.Kill();
    }
    // Erasing waits until the loop is over, since it would shift the indices.
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive(); });
}

void Tweener::KillAll(const Tracked& target) {
    for (const auto& tween : tweens) {
        if (tween->target.Get() == &target) tween->Kill();
    }
}

bool Tweener::IsTweening(const Tracked& target) const {
    return std::ranges::any_of(tweens,
                               [&](const auto& tween) { return tween->IsAlive() && tween->target.Get() == &target; });
}

bool Tweener::IsBusy() const {
    return std::ranges::any_of(tweens, [](const auto& tween) {
        // A tween on game time does not count while the scale is 0, as Update would skip it.
        return tween->IsAlive() && tween->loops != Tween::FOREVER && (tween->unscaled || Time::Scale() > 0);
    });
}

}  // namespace engine
