#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

inline namespace engine {

/// Owns the running tweens and advances them.
class Tweener {
public:
    Tween& Add(std::unique_ptr<Tween> tween);
    void Update();
    void KillAll(const Tracked& target);
    bool IsTweening(const Tracked& target) const;
    /// Whether a tween needs the next frame. An endless one does not: if it can be seen, its drawing keeps frames
    /// coming.
    bool IsBusy() const;

private:
    std::vector<std::unique_ptr<Tween>> tweens;
};

}  // namespace engine
