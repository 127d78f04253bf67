/*
 * Turns pointer events into a pressed flag and clicks, raising onStateChanged only when a flag
 * really changes and onClick only while interactable.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Node.h"

inline namespace engine {

void Button::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) onStateChanged.Raise();
}

void Button::SetActive(bool active) {
    GetNode().SetActive(active);
}

void Button::SetPressed(bool value) {
    if (std::exchange(pressed, value) != value) onStateChanged.Raise();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick.Raise();
}

}  // namespace engine
