#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/Fwd.h"
#include "engine/scene/Template.h"

namespace Pellorin {

class ObjectPool;

/// What the list handlers share: a column of empty placeholders in a vertical scroll view, of which only those in
/// sight hold an item. It must not be used once the scroll view is gone.
class VirtualList : public Tracked {
public:
    virtual ~VirtualList();

    /// Builds the list and starts to follow the scroll view.
    void Setup();
    /// Scrolls to the top and fills the list afresh.
    virtual void Reset();
    /// Shows its data again on each item in sight.
    void Refresh();

    /// The rows that hold items. In an empty list the bottom one lies before the top one.
    int TopItemIndex() const { return topItemIndex; }
    int BottomItemIndex() const { return bottomItemIndex; }

protected:
    /// `listContainer` is the scroll view's content. Give it a `ColumnLayout` for gaps and padding.
    VirtualList(Template<> listItemTemplate, Node& listContainer, ScrollView& listScrollRect);

    virtual int RowCount() const = 0;
    /// `isNew` is set the first time that an item is used.
    virtual void ShowRow(Node& item, int index, bool isNew) = 0;
    virtual void ItemRemoved(Node& item) = 0;

    void FillRowsInSight();
    Node& Placeholder(int index) const { return *listItemPlaceholders.at(index); }
    /// Null for a row that is out of sight.
    Node* ItemAt(int index) const;
    /// From the top of the content, as last laid out.
    float TopOf(const Node& placeholder) const;
    float RowHeight() const { return rowHeight; }
    ScrollView& Scroll() const { return listScrollRect; }
    bool IsSetUp() const { return listItemPool != nullptr; }

private:
    void MeasureRow();
    /// Keeps exactly one placeholder active for each row.
    void SyncPlaceholders();
    void KeepItemsOnlyIn(int top, int bottom);

    Template<> listItemTemplate;
    Node& listContainer;
    ScrollView& listScrollRect;
    std::unique_ptr<ObjectPool> listItemPool;
    std::vector<Node*> listItemPlaceholders;
    std::map<int, Node*> itemsByRow;
    std::set<const Node*> usedItems;
    float rowHeight = 0;
    int topItemIndex = 0;
    int bottomItemIndex = -1;
    /// The placeholders are not in their places yet.
    bool resetting = false;
};

}  // namespace Pellorin
