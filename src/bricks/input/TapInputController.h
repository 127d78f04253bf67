#pragma once

#include "bricks/input/InputController.h"
#include "engine/ui/PointerHandler.h"

namespace Pellorin::Bricks {

/// Touch a column strip to go there, slide along the strips to follow them, and let go to drop. It stands on the
/// strips' parent, so a strip's place among its siblings is its column.
class TapInputController final : public PointerHandler, public InputController {
public:
    bool TakesDrag(Vec2 /*direction*/) const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void MoveTo(const PointerEvent& event) const;

    bool held = false;
};

}  // namespace Pellorin::Bricks
