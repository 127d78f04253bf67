#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Node.h"

inline namespace engine {

void CanvasGroup::OnAttach() {
    GetNode().group = this;
}

CanvasGroup& CanvasGroup::SetAlpha(float newAlpha) {
    const float before = std::exchange(alpha, Clamp01(newAlpha));
    if (before == alpha) return *this;
    // Layout passes over what cannot be seen, so it has catching up to do.
    if (before <= 0) GetNode().InvalidateLayout();
    GetNode().InvalidateDrawing();
    return *this;
}

CanvasGroup& CanvasGroup::SetInteractable(bool value) {
    interactable = value;
    return *this;
}

CanvasGroup& CanvasGroup::SetBlocksTouches(bool value) {
    blocksTouches = value;
    return *this;
}

}  // namespace engine
