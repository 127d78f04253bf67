#pragma once

#include <optional>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

namespace kit {

/// Makes a button sink the moment it is pressed, and fade while it is disabled.
class PressFeedback final : public Component {
public:
    explicit PressFeedback(engine::Button& button, bool fadesWhenDisabled = true);

private:
    void OnAttach() override;
    void Refresh();
    void ShowPressed(bool pressed);

    engine::Button& button;
    bool fadesWhenDisabled;
    bool faded = false;
    /// Set while the button is down.
    std::optional<Vec2> restingScale;
    Vec2 pressedScale;
};

}  // namespace kit
