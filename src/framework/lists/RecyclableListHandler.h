#pragma once

#include "engine/scene/Node.h"
#include "framework/lists/VirtualList.h"
#include "framework/pool/ClickableListItem.h"

namespace Pellorin {

/// Shows one data object after another as the list scrolls.
template <class T>
class RecyclableListItem : public ClickableListItem {
public:
    /// Once, before the first `Setup`.
    virtual void Initialize(const T& /*dataObject*/) {}
    virtual void Setup(const T& dataObject) = 0;
    /// The item is about to go back to the pool.
    virtual void Removed() {}
};

/// A list of any length that costs only as many items as are in sight.
template <class T>
class RecyclableListHandler final : public VirtualList {
public:
    using Item = RecyclableListItem<T>;

    RecyclableListHandler(std::vector<T> dataObjects, Template<Item> listItemTemplate, Node& listContainer,
                          ScrollView& listScrollRect)
        : VirtualList([listItemTemplate](Node& parent) -> Node& { return listItemTemplate(parent).GetNode(); },
                      listContainer, listScrollRect),
          dataObjects(std::move(dataObjects)) {}

    std::function<void(Item&)> OnListItemCreated;
    std::function<void(const T&)> OnListItemClicked;

    /// Call `Refresh` after changing one.
    T& DataObject(int index) { return dataObjects.at(index); }

    void UpdateDataObjects(std::vector<T> newData) {
        dataObjects = std::move(newData);
        Reset();
    }

private:
    int RowCount() const override { return static_cast<int>(dataObjects.size()); }
    void ItemRemoved(Node& node) override { node.Get<Item>()->Removed(); }

    void ShowRow(Node& node, int index, bool isNew) override {
        Item& item = *node.Get<Item>();
        if (isNew) {
            item.Initialize(dataObjects[index]);
            if (OnListItemCreated) OnListItemCreated(item);
        }
        if (OnListItemClicked) {
            item.SetIndex(index);
            item.SetData(dataObjects[index]);
            item.OnListItemClicked = Bind(*this, &RecyclableListHandler::ForwardClick);
        }
        item.Setup(dataObjects[index]);
    }

    /// Hands over a copy, since the callback may replace the list's data.
    void ForwardClick(int /*index*/, const std::any& data) {
        if (OnListItemClicked) OnListItemClicked(std::any_cast<T>(data));
    }

    std::vector<T> dataObjects;
};

}  // namespace Pellorin
