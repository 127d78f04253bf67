#pragma once

#include "engine/scene/Component.h"

inline namespace engine {

/// Fades, disables or makes untouchable a node and all below it. `Node::Group` is the way to one.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha; }
    CanvasGroup& SetAlpha(float newAlpha);

    /// When false, the controls below swallow touches without answering them.
    bool Interactable() const { return interactable; }
    CanvasGroup& SetInteractable(bool value);

    /// When false, touches pass through to whatever lies beneath.
    bool BlocksTouches() const { return blocksTouches; }
    CanvasGroup& SetBlocksTouches(bool value);

    /// All three at once: fully there, or fully gone.
    void SetVisible(bool visible) { SetAlpha(visible ? 1 : 0).SetInteractable(visible).SetBlocksTouches(visible); }

private:
    void OnAttach() override;

    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
};

}  // namespace engine
