#pragma once

#include <vector>

#include "engine/scene/Component.h"

inline namespace engine {

/// Keeps at most one of its toggles on. They join with `Toggle::SetGroup`.
class ToggleGroup final : public Component {
public:
    /// Unless `allowSwitchOff` is set, a tap on the toggle that is on leaves it on.
    explicit ToggleGroup(bool allowSwitchOff = false) : allowSwitchOff(allowSwitchOff) {}

    bool AllowsSwitchOff() const { return allowSwitchOff; }
    /// Null when all are off.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;

    bool allowSwitchOff;
    std::vector<Handle<Toggle>> members;
};

}  // namespace engine
