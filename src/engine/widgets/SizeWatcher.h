#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

inline namespace engine {

/// Tells components on other nodes when this one changes size, before the frame is drawn.
class SizeWatcher final : public Component {
public:
    Event<> onResized;

private:
    void OnResized() override { onResized.Raise(); }
};

}  // namespace engine
