#include "bricks/input/TapInputController.h"

#include "engine/scene/Node.h"

namespace Pellorin::Bricks {

void TapInputController::OnPointerDown(const PointerEvent& event) {
    held = true;
    OnPress();
    MoveTo(event);
}

void TapInputController::OnDrag(const PointerEvent& event) {
    MoveTo(event);
}

void TapInputController::OnPointerUp(const PointerEvent&) {
    if (std::exchange(held, false)) OnDown();
}

// A drag takes the touch from the press, so its end is the release.
void TapInputController::OnEndDrag(const PointerEvent&) {
    if (std::exchange(held, false)) OnDown();
}

void TapInputController::MoveTo(const PointerEvent& event) const {
    if (event.target && event.target->Parent() == &GetNode()) OnMove(event.target->SiblingIndex());
}

}  // namespace Pellorin::Bricks
