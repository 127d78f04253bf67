#include "framework/kit/PressFeedback.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace kit {

namespace {

/// A press takes this much off the longer side, so that a small key and a wide card seem to sink equally far.
constexpr float PRESS_DEPTH = 18;
constexpr float LEAST_SCALE = 0.9f;
constexpr float DISABLED_ALPHA = 0.45f;

}  // namespace

PressFeedback::PressFeedback(engine::Button& button, bool fadesWhenDisabled)
    : button(button), fadesWhenDisabled(fadesWhenDisabled) {}

void PressFeedback::OnAttach() {
    button.onStateChanged.Subscribe(*this, &PressFeedback::Refresh);
}

void PressFeedback::Refresh() {
    if (button.IsPressed() != restingScale.has_value()) ShowPressed(button.IsPressed());
    const bool fades = fadesWhenDisabled && !button.IsInteractable();
    if (std::exchange(faded, fades) != fades) GetNode().Group().SetAlpha(fades ? DISABLED_ALPHA : 1);
}

void PressFeedback::ShowPressed(bool pressed) {
    Node& node = GetNode();
    if (pressed) {
        const float side = std::max({node.Size().x, node.Size().y, 1.f});
        restingScale = node.Scale();
        pressedScale = node.Scale() * std::max(LEAST_SCALE, 1 - PRESS_DEPTH / side);
        node.SetScale(pressedScale);
        return;
    }
    // A tween may have taken over the scale meanwhile.
    if (node.Scale() == pressedScale) node.SetScale(*restingScale);
    restingScale.reset();
}

}  // namespace kit
