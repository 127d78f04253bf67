#pragma once

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

inline namespace engine {

/// Positions are on the canvas.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last event.
    Vec2 delta;
    /// The touchable node under the pointer now, if any.
    Node* target = nullptr;
};

/// A component that answers touches on its node or on any touchable node below it.
///
/// A touch goes to the nearest handler that takes presses. Once it has travelled a little, the nearest handler that
/// takes a drag in that direction gets the drag; if that is another one, the press is cancelled.
class PointerHandler : public Component {
public:
    virtual bool TakesPresses() const { return true; }
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    /// Whether a press would do anything now.
    virtual bool IsInteractable() const { return true; }

    /// Heard by every handler above the touched node. Returning true keeps the press from the others, as a list that
    /// is caught while it glides does.
    virtual bool InterceptsPress() { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the touch ends on the handler where it began.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// In place of `OnPointerUp`, when the touch was taken away.
    virtual void OnPointerCancel() {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Returns whether the wheel was used.
    virtual bool OnWheel(float /*notches*/) { return false; }

    /// The text that speaks for this control when the screen is inspected. Unless set, the first text inside it.
    Text* Caption() const { return caption.Get(); }
    void SetCaption(Text& text);

protected:
    void OnAttach() override;

private:
    Handle<Text> caption;
};

}  // namespace engine
