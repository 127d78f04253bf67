/*
 * Turns sideways pointer travel into column steps and a still tap into a drop; `isMoved` keeps the
 * click after a drag from acting again.
 */
#include "bricks/input/PointerInputController.h"

namespace Pellorin::Bricks {

void PointerInputController::OnPointerDown(const PointerEvent& event) {
    isMoved = false;
    lastMoveCallback = event.position;
}

void PointerInputController::OnDrag(const PointerEvent& event) {
    const float distance = event.position.x - lastMoveCallback.x;
    if (distance >= moveThreshold) {
        OnRight();
    } else if (distance <= -moveThreshold) {
        OnLeft();
    } else {
        return;
    }
    // The next step is measured from here: with a threshold of 80, drags to 100 and then 170 units
    // make one step.
    lastMoveCallback = event.position;
    isMoved = true;
}

void PointerInputController::OnPointerClick(const PointerEvent& event) {
    if (isMoved) return;
    const float distance = event.position.x - event.pressPosition.x;
    if (distance > swipeThreshold) {
        OnRight();
    } else if (distance < -swipeThreshold) {
        OnLeft();
    } else {
        OnDown();
    }
}

}  // namespace Pellorin::Bricks
