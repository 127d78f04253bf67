#pragma once

#include <vector>

#include "engine/ui/PointerHandler.h"

inline namespace engine {

/// The one finger: finds what it touches and tells the handlers. Positions are on the canvas.
class Pointer {
public:
    explicit Pointer(Node& root) : root(root) {}

    void BeginFrame() { wentDown = wentUp = false; }
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void Wheel(Vec2 point, float notches);
    /// Ends the touch without a click.
    void Cancel();

    Vec2 Position() const { return position; }
    bool IsHeld() const { return held; }
    /// In this frame.
    bool WentDown() const { return wentDown; }
    bool WentUp() const { return wentUp; }

    /// The topmost touchable node at the point.
    Node* HitTest(Vec2 point) const;
    /// The handler that a press at the point would reach.
    PointerHandler* PressHandlerAt(Vec2 point) const;
    /// A tap on the middle of the handler's node, as a key gives one: only when a press there would reach the handler
    /// now, which one on a hidden button or on a button under a popup does not. Returns whether it did.
    bool TapOn(PointerHandler& handler) const;

private:
    static Node* HitTest(Node& node, Rect parentRect, Vec2 pointInParent);
    /// The handlers on and above a node that may answer now, nearest first.
    static std::vector<PointerHandler*> HandlersAbove(Node* node);
    static bool MayAnswer(const Handle<PointerHandler>& handler);
    PointerEvent MoveTo(Vec2 point);
    void BeginDrag(const PointerEvent& event);
    void CancelPress();

    Node& root;
    Vec2 position;
    Vec2 pressPosition;
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    bool travelled = false;
    Handle<Node> touched;
    Handle<PointerHandler> pressed;
    Handle<PointerHandler> dragged;
};

}  // namespace engine
