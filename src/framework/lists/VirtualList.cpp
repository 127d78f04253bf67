/*
 * Shows a long column with few items. Every row has a light placeholder that holds its place in
 * the layout, and items from a pool are put only on the placeholders in sight. `Setup` measures a
 * row and subscribes to scrolling and resizing; each such event leads to `FillRowsInSight`, which
 * returns items that left the view and fills the rows that entered it. After the number of rows
 * changes, `Reset` must run before the next fill.
 */
#include "framework/lists/VirtualList.h"

#include <algorithm>
#include <span>

#include "engine/scene/Node.h"
#include "engine/ui/LinearLayout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SizeWatcher.h"
#include "framework/pool/ObjectPool.h"

namespace Pellorin {

VirtualList::VirtualList(Template<> listItemTemplate, Node& listContainer, ScrollView& listScrollRect)
    : listItemTemplate(std::move(listItemTemplate)), listContainer(listContainer), listScrollRect(listScrollRect) {}

// Defined here because `ObjectPool` is only declared in the header, and destroying the
// `unique_ptr` needs the full type.
VirtualList::~VirtualList() = default;

void VirtualList::Setup() {
    // A second call only resets, so the subscriptions below are made once.
    if (IsSetUp()) return Reset();
    if (!listContainer.Get<Layout>()) listContainer.Add<ColumnLayout>();
    // Laid out first, because `MeasureRow` may need the container's width.
    listContainer.FitHeight().LayOutNow();
    Node& poolContainer = ObjectPool::CreatePoolContainer(listContainer, "pool_container");
    listItemPool =
        std::make_unique<ObjectPool>(listItemTemplate, 0, poolContainer, ObjectPool::PoolBehaviour::Deactivate);
    MeasureRow();
    Reset();

    listScrollRect.onScrolled.Subscribe(*this, &VirtualList::FillRowsInSight);
    for (Node* resizable : {&listScrollRect.GetNode(), &listContainer}) {
        resizable->Add<SizeWatcher>().onResized.Subscribe(*this, &VirtualList::FillRowsInSight);
    }
}

// A template with a height of its own keeps it; otherwise the height is what the sample prefers at
// the container's width. The sample is not entered in `usedItems`, so it still counts as new when
// a row first gets it.
void VirtualList::MeasureRow() {
    Node& sample = listItemPool->GetObject();
    rowHeight = sample.SizeDelta().y > 0 ? sample.SizeDelta().y : sample.PreferredHeight(listContainer.Size().x);
    ObjectPool::ReturnObjectToPool(sample);
}

void VirtualList::Reset() {
    if (!IsSetUp()) return;
    // The range from 0 to -1 is empty, so every item goes back to the pool.
    KeepItemsOnlyIn(0, -1);
    resetting = true;
    SyncPlaceholders();
    listScrollRect.ScrollToTop();
    listContainer.LayOutNow();
    resetting = false;
    FillRowsInSight();
}

void VirtualList::Refresh() {
    // Loops over a copy, so the loop stays valid if showing an item changes `itemsByRow`.
    for (const auto& [index, item] : std::map(itemsByRow)) ShowRow(*item, index, false);
}

void VirtualList::SyncPlaceholders() {
    while (std::ssize(listItemPlaceholders) < RowCount()) {
        listItemPlaceholders.push_back(&listContainer.AddChild("list_item").SetPivot(Anchor::Top));
    }
    // Placeholders are never removed: going from 10 rows to 6 deactivates the last four for later
    // use. Setting the height on all of them also undoes an expanded row.
    for (int index = 0; Node * placeholder : listItemPlaceholders) {
        placeholder->PreferHeight(rowHeight).SetActive(index++ < RowCount());
    }
}

float VirtualList::TopOf(const Node& placeholder) const {
    return -placeholder.OffsetMax().y;
}

Node* VirtualList::ItemAt(int index) const {
    const auto found = itemsByRow.find(index);
    return found == itemsByRow.end() ? nullptr : found->second;
}

void VirtualList::FillRowsInSight() {
    if (resetting) return;
    const float top = listScrollRect.Offset();
    const float bottom = top + listScrollRect.GetNode().Size().y;
    const auto rows = std::span(listItemPlaceholders).first(RowCount());
    const auto countWhile = [&](auto holds) {
        return static_cast<int>(std::ranges::partition_point(rows, holds) - rows.begin());
    };
    // Both searches are binary and rely on the rows lying in order from top to bottom. With rows
    // of 100 and no gaps, an offset of 250 and a view of 300, rows 2 to 5 are in sight. An empty
    // list gives 0 and -1.
    topItemIndex = countWhile([&](const Node* row) { return TopOf(*row) + row->Size().y <= top; });
    bottomItemIndex = countWhile([&](const Node* row) { return TopOf(*row) < bottom; }) - 1;

    // Returned before the loop takes any, so that items which left the view can serve the rows
    // that entered it.
    KeepItemsOnlyIn(topItemIndex, bottomItemIndex);
    for (int index = topItemIndex; index <= bottomItemIndex; ++index) {
        if (itemsByRow.contains(index)) continue;
        Node& item = listItemPool->GetObject(Placeholder(index)).Stretch();
        itemsByRow[index] = &item;
        // `insert` reports true only the first time it sees this item, which becomes `isNew`.
        ShowRow(item, index, usedItems.insert(&item).second);
    }
}

void VirtualList::KeepItemsOnlyIn(int top, int bottom) {
    std::erase_if(itemsByRow, [&](const auto& row) {
        if (row.first >= top && row.first <= bottom) return false;
        ItemRemoved(*row.second);
        ObjectPool::ReturnObjectToPool(*row.second);
        return true;
    });
}

}  // namespace Pellorin
