#include "bricks/input/TapInputController.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Pellorin::Bricks {

// A held game (paused, locked or minimised) takes no touches.
void TapInputController::OnPointerDown(const PointerEvent& event) {
    if (Time::Scale() == 0) return;
    held = true;
    OnPress();
    MoveTo(event);
}

void TapInputController::OnDrag(const PointerEvent& event) {
    if (held) MoveTo(event);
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
