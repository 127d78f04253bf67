/*
 * Moves a content node behind a clipping window. Drags and the wheel steer `motion`, and `Show`
 * writes its position to the node, while `JumpTo` bypasses any animation. The node's own position
 * remains the truth: when it differs from `shownOffset`, something else has moved it, and
 * `OnUpdate` adopts that place before the motion may act again.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/widgets/SizeWatcher.h"

inline namespace engine {

namespace {

constexpr float WHEEL_STEP = 180;
/// A touch on content that moves faster than this only stops it.
constexpr float CATCH_SPEED = 150;

}  // namespace

void ScrollView::OnAttach() {
    PointerHandler::OnAttach();
    GetNode().ClipChildren();
    Content().Add<SizeWatcher>().onResized.Subscribe(*this, &ScrollView::OnResized);
}

float ScrollView::Offset() const {
    return Along(Content().Position());
}

float ScrollView::MaxOffset() const {
    // Content 1000 long in a window of 600 can move by 400; shorter content gives 0.
    return std::max(0.f, ScrollMotion::OnWholePixels(Length(Content().Size() - GetNode().Size())));
}

void ScrollView::SetOffset(float offset) {
    // Pending layout would leave old sizes, and `JumpTo` clamps by them.
    GetNode().LayOutNow();
    JumpTo(offset);
}

void ScrollView::ScrollToTop() {
    JumpTo(0);
}

void ScrollView::Reveal(Node& item) {
    GetNode().LayOutNow();
    // Composed from the item upward, since a popup that is about to open may have a scale of 0.
    Transform toView;
    for (const Node* node = &item; node != &GetNode() && node->Parent(); node = node->Parent()) {
        toView = node->ToParent(node->Parent()->LocalRect()) * toView;
    }
    const Rect place = toView.Apply(item.LocalRect());
    const Rect window = GetNode().LocalRect();
    const float toAlignMin = Along(window.min - place.min);
    const float toAlignMax = Along(window.Max() - place.Max());
    const float toAlignStart = view.axis == Axis::Vertical ? toAlignMax : toAlignMin;
    const float toAlignEnd = view.axis == Axis::Vertical ? toAlignMin : toAlignMax;
    // Vertically, with a window from -300 to 300, an item from -400 to -320 has 620 to its start
    // and 100 to its end, so the offset grows by 100. An item already in full view gives 0, and
    // for one longer than the window the start wins.
    JumpTo(Offset() + std::min(toAlignStart, std::max(0.f, toAlignEnd)));
}

void ScrollView::StopMovement() {
    motion.RestAt(Offset());
}

void ScrollView::SetEnabled(bool value) {
    answersInput = value;
    if (!answersInput) StopMovement();
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    const bool sideways = std::abs(direction.x) > std::abs(direction.y);
    if (!CanScroll()) return false;
    if (sideways == (view.axis == Axis::Horizontal)) return true;
    // A drag that sets off askew still scrolls, unless something round this view wants it.
    for (const Node* above = GetNode().Parent(); above; above = above->Parent()) {
        const auto* outer = above->Get<PointerHandler>();
        if (outer && outer->TakesDrag(direction)) return false;
    }
    return true;
}

bool ScrollView::InterceptsPress() {
    // Read before `StopMovement` sets the velocity to 0.
    const bool caught = std::abs(motion.Velocity()) > CATCH_SPEED;
    // Content beyond an end is left to spring back.
    if (motion.IsInRange()) StopMovement();
    return caught;
}

float ScrollView::FingerOf(const PointerEvent& event) const {
    return Along(GetNode().FromCanvas(event.position));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Brings the motion to where the content really is, since `Grab` measures the grip from the
    // motion's position.
    StopMovement();
    motion.Grab(FingerOf(event));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // A jump during the drag ends the hold, and the rest of that drag is then ignored.
    if (!motion.IsHeld()) return;
    motion.Follow(FingerOf(event));
    Show(ScrollMotion::OnWholePixels(motion.Position()));
}

bool ScrollView::OnWheel(float notches) {
    if (!CanScroll()) return false;
    // Counting from the destination lets quick notches add up: two of -1 from 0 aim at 360, if the
    // range allows.
    if (!motion.IsHeld()) motion.SettleAt(motion.Destination() - notches * WHEEL_STEP);
    return true;
}

void ScrollView::OnDisable() {
    if (!IsDestroyed()) JumpTo(Offset());
}

void ScrollView::OnResized() {
    motion.SetRange(MaxOffset(), Length(GetNode().Size()));
    const bool movedByOthers = Offset() != shownOffset;
    // A running movement or a move by others is not cut short here; `OnUpdate` brings the content
    // into range later.
    if (motion.IsResting() && !movedByOthers) JumpTo(Offset());
}

void ScrollView::OnUpdate() {
    if (Offset() != shownOffset) {
        if (!motion.IsHeld()) StopMovement();
        Engine::Current().KeepAwake();
        // Records the foreign offset, so the next frame in which nobody moves the content goes on
        // to the spring below.
        return Show(Offset());
    }
    if (motion.IsResting() && !motion.IsInRange()) motion.SettleAt(motion.Position());
    motion.Advance();
    Show(ScrollMotion::OnWholePixels(motion.Position()));
}

void ScrollView::JumpTo(float offset) {
    motion.RestAt(std::clamp(ScrollMotion::OnWholePixels(offset), 0.f, MaxOffset()));
    Show(motion.Position());
}

void ScrollView::Show(float offset) {
    view.axis == Axis::Vertical ? Content().SetY(offset) : Content().SetX(-offset);
    // The new offset is stored before the event, so a listener that scrolls again compares with
    // the current one.
    if (std::exchange(shownOffset, offset) != offset) onScrolled.Raise();
}

}  // namespace engine
