#pragma once

#include "bricks/input/InputController.h"
#include "engine/scene/Component.h"

namespace Pellorin::Bricks {

/// The arrow keys: left, right, and down to drop.
class StandaloneInputController final : public Component, public InputController {
private:
    void OnUpdate() override;
};

}  // namespace Pellorin::Bricks
