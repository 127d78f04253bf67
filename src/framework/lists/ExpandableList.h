#pragma once

#include "framework/lists/VirtualList.h"

namespace Pellorin {

/// The part of `ExpandableListHandler` that does not depend on its data: at most one row is taller than the rest.
class ExpandableList : public VirtualList {
public:
    static constexpr int NONE = -1;

    /// Also collapses the expanded row, at once.
    void Reset() override;
    /// Collapses the expanded row, grows this one, and scrolls it towards the middle of the view.
    void ExpandListItem(int index, float extraHeight);
    /// Does nothing unless this row is the expanded one.
    void CollapseListItem(int index);

    int ExpandedItemIndex() const { return expandedItemIndex; }
    /// Meanwhile requests are ignored, and the list does not answer the finger.
    bool IsExpandingOrCollapsing() const { return isExpandingOrCollapsing; }

protected:
    ExpandableList(Template<> listItemTemplate, Node& listContainer, ScrollView& listScrollRect,
                   float expandAnimDuration)
        : VirtualList(std::move(listItemTemplate), listContainer, listScrollRect),
          expandAnimDuration(expandAnimDuration) {}

    virtual void ItemCollapsed(Node& item) = 0;

private:
    void AnimateTo(int index, float extraHeight, float offset);
    void SetAnimating(bool animating);

    float expandAnimDuration;
    int expandedItemIndex = NONE;
    /// What the expanded row has beyond the others' height.
    float expandedHeight = 0;
    bool isExpandingOrCollapsing = false;
};

}  // namespace Pellorin
