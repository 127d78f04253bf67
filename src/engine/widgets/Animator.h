#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

inline namespace engine {

/// Plays a node's animations by name, so that a behaviour need not know how they look.
///
/// A trigger stays set until the animator's next frame, which runs at any time scale. Each animation first stops the
/// node's tweens, so a node that something else moves should have its animator on a child.
class Animator final : public Component {
public:
    /// Starts the tweens of one animation on the animator's node.
    using Recipe = std::function<void(Node& node)>;

    Animator& Register(std::string trigger, Recipe recipe);
    void SetTrigger(std::string_view trigger);
    /// Takes back a trigger whose animation has not begun.
    void ResetTrigger(std::string_view trigger);
    /// The trigger whose animation began last; empty before the first.
    const std::string& State() const { return state; }

private:
    struct Animation {
        std::string trigger;
        Recipe recipe;
    };

    void OnUpdate() override;

    std::vector<Animation> animations;
    /// Indices into `animations`, in the order they were set.
    std::vector<std::size_t> triggered;
    std::string state;
};

}  // namespace engine
