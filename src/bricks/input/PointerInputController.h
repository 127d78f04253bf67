#pragma once

#include "bricks/input/InputController.h"
#include "engine/ui/PointerHandler.h"

namespace Pellorin::Bricks {

/// Drag or swipe sideways to step between columns, tap to drop.
class PointerInputController final : public PointerHandler, public InputController {
public:
    /// Horizontal distances, in canvas units: beyond which a tap is a swipe, and per column step of a drag.
    float swipeThreshold = 20;
    float moveThreshold = 80;

    bool TakesDrag(Vec2 /*direction*/) const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Vec2 lastMoveCallback;
    bool isMoved = false;
};

}  // namespace Pellorin::Bricks
