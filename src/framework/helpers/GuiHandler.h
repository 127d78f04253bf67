#pragma once

#include "engine/scene/Component.h"

/// The base of components that offer controls for debugging.
class GuiHandler : public Component {
public:
    virtual void GUIEditor() {}
};

// Components that mark a node and do nothing.
class StageManager final : public Component {};
class ShaderChecker final : public Component {};
class ToggleImgSlider final : public Component {};
