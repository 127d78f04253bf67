#pragma once

#include "engine/scene/Component.h"

namespace kit {

/// Shades the margins beside the canvas, which a window wider than a phone has, as the backdrops of the open popups
/// shade the canvas, so that a popup dims the whole window. Sits on the node that holds the popups.
class MarginShade final : public Component {
private:
    void OnUpdate() override;
    void OnDisable() override;
};

}  // namespace kit
