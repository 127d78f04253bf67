/*
 * Turns the press, moves and release of one touch into events for the handlers on and above the
 * node that was hit. `Press` remembers the node and the handler that takes the press, `Move`
 * starts a drag once the touch has travelled far enough, and `Release` clicks if the touch ends on
 * the handler it began on. `Cancel` closes whatever is still open and also runs at the start of a
 * press and the end of a release. Remembered handlers are checked again before later events, as
 * they may have been disabled meanwhile.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

inline namespace engine {

namespace {

/// How far a touch may wander and still be a tap.
constexpr float DRAG_THRESHOLD = 20;

PointerHandler* FirstToTakePresses(const std::vector<PointerHandler*>& handlers) {
    const auto found = std::ranges::find_if(handlers, &PointerHandler::TakesPresses);
    return found == handlers.end() ? nullptr : *found;
}

}  // namespace

Node* Pointer::HitTest(Vec2 point) const {
    return HitTest(root, {}, point);
}

Node* Pointer::HitTest(Node& node, Rect parentRect, Vec2 pointInParent) {
    if (!node.holdsTouchable || !node.active || node.destroyed) return nullptr;
    if (node.group && !node.group->BlocksTouches()) return nullptr;
    const Transform toParent = node.ToParent(parentRect);
    // A node scaled to nothing has no inverse and cannot be hit.
    if (toParent.Determinant() == 0) return nullptr;

    const Vec2 point = toParent.Inverse().Apply(pointInParent);
    const Rect rect = node.LocalRectIn(parentRect);
    const bool inside = rect.Contains(point);
    // Without clipping the search goes on, because children may reach beyond their parent's
    // rectangle.
    if (node.clips && !inside) return nullptr;
    // Later children are drawn over earlier ones, so they are tried first.
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
        if (Node* hit = HitTest(**child, rect, point)) return hit;
    }
    return inside && node.blocksTouches ? &node : nullptr;
}

std::vector<PointerHandler*> Pointer::HandlersAbove(Node* node) {
    std::vector<PointerHandler*> handlers;
    for (; node; node = node->parent) {
        std::ranges::copy_if(node->GetAll<PointerHandler>(), std::back_inserter(handlers), &Component::IsEnabled);
        // Drops the handlers gathered so far, on this node and below it. Those further up can
        // still answer.
        if (node->group && !node->group->Interactable()) handlers.clear();
    }
    return handlers;
}

bool Pointer::MayAnswer(const Handle<PointerHandler>& handler) {
    return handler && handler->IsEnabled();
}

PointerHandler* Pointer::PressHandlerAt(Vec2 point) const {
    return FirstToTakePresses(HandlersAbove(HitTest(point)));
}

// Leaves the pointer's own state alone, so a touch held elsewhere goes on undisturbed.
bool Pointer::TapOn(PointerHandler& handler) const {
    const Vec2 middle = handler.GetNode().CanvasRect().Center();
    if (!handler.IsInteractable() || PressHandlerAt(middle) != &handler) return false;
    const PointerEvent event{middle, middle, {}, HitTest(middle)};
    handler.OnPointerDown(event);
    handler.OnPointerUp(event);
    handler.OnPointerClick(event);
    return true;
}

PointerEvent Pointer::MoveTo(Vec2 point) {
    // Also moves `position` on: the exchange yields the old place for the delta while storing the
    // new one.
    return {point, pressPosition, point - std::exchange(position, point), HitTest(point)};
}

void Pointer::Press(Vec2 point) {
    Cancel();
    held = wentDown = true;
    travelled = false;
    // Set before `MoveTo`, so that the first event has no delta.
    position = pressPosition = point;
    const PointerEvent event = MoveTo(point);
    touched = event.target;

    const auto handlers = HandlersAbove(event.target);
    // Counting asks every handler, where a search would stop at the first that intercepts. An
    // intercepted touch has no pressed handler but stays held, so it can still become a drag.
    if (std::ranges::count_if(handlers, &PointerHandler::InterceptsPress) > 0) return;
    pressed = FirstToTakePresses(handlers);
    if (pressed) pressed->OnPointerDown(event);
}

void Pointer::Move(Vec2 point) {
    if (!held || point == position) return;
    const PointerEvent event = MoveTo(point);
    if (!travelled && (point - pressPosition).Length() >= DRAG_THRESHOLD) BeginDrag(event);
    if (MayAnswer(dragged)) dragged->OnDrag(event);
}

void Pointer::BeginDrag(const PointerEvent& event) {
    // Set even if nobody takes the drag, so handlers are asked just once per touch.
    travelled = true;
    // The search starts from the node first touched, not from the one under the finger now.
    const auto handlers = HandlersAbove(touched.Get());
    const auto taker =
        std::ranges::find_if(handlers, [&](auto* handler) { return handler->TakesDrag(position - pressPosition); });
    if (taker == handlers.end()) return;
    // A handler that takes both keeps its press and may still get a click after the drag.
    if (*taker != pressed.Get()) CancelPress();
    dragged = *taker;
    dragged->OnBeginDrag(event);
}

void Pointer::Release(Vec2 point) {
    if (!held) return;
    Move(point);
    held = false;
    wentUp = true;
    const PointerEvent event = MoveTo(point);
    // Emptied first, so that the `Cancel` below only ends a drag and does not also cancel this
    // press.
    const auto handler = std::exchange(pressed, nullptr);
    // Worked out before `OnPointerUp`, which may change the tree.
    const bool endsWhereItBegan = handler.Get() == FirstToTakePresses(HandlersAbove(event.target));
    if (MayAnswer(handler)) handler->OnPointerUp(event);
    if (MayAnswer(handler) && endsWhereItBegan) handler->OnPointerClick(event);
    Cancel();
}

void Pointer::Cancel() {
    held = false;
    CancelPress();
    if (const auto handler = std::exchange(dragged, nullptr); MayAnswer(handler)) handler->OnEndDrag(MoveTo(position));
}

void Pointer::CancelPress() {
    if (const auto handler = std::exchange(pressed, nullptr); MayAnswer(handler)) handler->OnPointerCancel();
}

void Pointer::Wheel(Vec2 point, float notches) {
    for (PointerHandler* handler : HandlersAbove(HitTest(point))) {
        if (handler->OnWheel(notches)) return;
    }
}

}  // namespace engine
