/*
 * Animates one row of a `VirtualList` growing while the previously expanded one shrinks. Requests
 * pass their checks and end in `AnimateTo`, which records the new state at once and then tweens
 * row heights and scroll offset together. Scrolling is off until the tween completes.
 */
#include "framework/lists/ExpandableList.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/ScrollView.h"

namespace Pellorin {

void ExpandableList::Reset() {
    Tween::KillAll(*this);
    // Guarded so that a reset outside an animation leaves the scroll view's enabled state alone.
    if (isExpandingOrCollapsing) SetAnimating(false);
    expandedItemIndex = NONE;
    expandedHeight = 0;
    VirtualList::Reset();
}

void ExpandableList::ExpandListItem(int index, float extraHeight) {
    if (!IsSetUp() || isExpandingOrCollapsing || index == expandedItemIndex || index < 0 || index >= RowCount()) return;
    // An expanded row above this one is about to shrink, so its extra height is taken off to get
    // the final top. With nothing expanded, `NONE` is below any index but `expandedHeight` is 0.
    const float top = TopOf(Placeholder(index)) - (expandedItemIndex < index ? expandedHeight : 0);
    // In a view of 1000, a row of 100 growing by 300 leaves 600 spare, so it ends 300 below the
    // view's top. A row taller than the view aligns with its top.
    const float spareRoom = Scroll().GetNode().Size().y - RowHeight() - extraHeight;
    AnimateTo(index, extraHeight, top - std::max(0.f, spareRoom) / 2);
}

void ExpandableList::CollapseListItem(int index) {
    if (!isExpandingOrCollapsing && index != NONE && index == expandedItemIndex) AnimateTo(NONE, 0, Scroll().Offset());
}

void ExpandableList::AnimateTo(int index, float extraHeight, float offset) {
    const int shrinking = std::exchange(expandedItemIndex, index);
    const float shrinkingHeight = std::exchange(expandedHeight, extraHeight);
    SetAnimating(true);

    const auto apply = [=, this, fromOffset = Scroll().Offset(), scroll = Handle(Scroll())](float share) {
        if (!scroll) return Tween::KillAll(*this);
        if (shrinking != NONE) Placeholder(shrinking).PreferHeight(RowHeight() + shrinkingHeight * (1 - share));
        if (index != NONE) Placeholder(index).PreferHeight(RowHeight() + extraHeight * share);
        scroll->SetOffset(Lerp(fromOffset, offset, share));
        FillRowsInSight();
    };
    Tween::Value(*this, 0, 1, expandAnimDuration, apply).SetEase(Ease::OutCubic).OnComplete([this, shrinking] {
        SetAnimating(false);
        // `ItemAt` gives null for `NONE` and for a row scrolled out of sight, so neither is told.
        if (Node* item = ItemAt(shrinking)) ItemCollapsed(*item);
    });
}

void ExpandableList::SetAnimating(bool animating) {
    isExpandingOrCollapsing = animating;
    Scroll().SetEnabled(!animating);
}

}  // namespace Pellorin
