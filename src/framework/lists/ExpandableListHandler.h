#pragma once

#include "engine/scene/Node.h"
#include "framework/lists/ExpandableList.h"

namespace Pellorin {

template <class T>
class ExpandableListHandler;

/// A recycled item that can grow to show more.
template <class T>
class ExpandableListItem : public Component {
public:
    /// Once, before the first `Setup`.
    virtual void Initialize(const T& /*dataObject*/) {}
    virtual void Setup(const T& dataObject) = 0;
    /// The item is about to go back to the pool.
    virtual void Removed() {}
    /// Its row has shrunk back while it was in sight.
    virtual void Collapsed() {}

    int Index() const { return index; }
    Node& RectT() const { return GetNode(); }
    bool IsExpanded() const { return handler && handler->ExpandedItemIndex() == index; }

    void Expand(float extraHeight) {
        if (handler) handler->ExpandListItem(index, extraHeight);
    }

    void Collapse() {
        if (handler) handler->CollapseListItem(index);
    }

private:
    friend class ExpandableListHandler<T>;

    Handle<ExpandableList> handler;
    int index = 0;
};

/// A recycling list in which one item at a time can be expanded.
template <class T>
class ExpandableListHandler final : public ExpandableList {
public:
    using Item = ExpandableListItem<T>;

    ExpandableListHandler(std::vector<T> dataObjects, Template<Item> listItemTemplate, Node& listContainer,
                          ScrollView& listScrollRect, float expandAnimDuration)
        : ExpandableList([listItemTemplate](Node& parent) -> Node& { return listItemTemplate(parent).GetNode(); },
                         listContainer, listScrollRect, expandAnimDuration),
          dataObjects(std::move(dataObjects)) {}

    std::function<void(Item&)> OnItemCreated;

    /// Call `Refresh` after changing one.
    T& DataObject(int index) { return dataObjects.at(index); }

private:
    int RowCount() const override { return static_cast<int>(dataObjects.size()); }
    void ItemRemoved(Node& node) override { node.Get<Item>()->Removed(); }
    void ItemCollapsed(Node& node) override { node.Get<Item>()->Collapsed(); }

    void ShowRow(Node& node, int index, bool isNew) override {
        Item& item = *node.Get<Item>();
        item.handler = this;
        item.index = index;
        if (isNew) {
            item.Initialize(dataObjects[index]);
            if (OnItemCreated) OnItemCreated(item);
        }
        item.Setup(dataObjects[index]);
    }

    std::vector<T> dataObjects;
};

}  // namespace Pellorin
