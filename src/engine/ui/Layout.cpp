/*
 * Registers a layout with its node, picks the children that take part, and turns offsets from the
 * top left into anchored positions.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Node.h"

inline namespace engine {

void Layout::OnAttach() {
    GetNode().layout = this;
    GetNode().InvalidateLayout();
}

std::vector<Node*> Layout::Items() const {
    std::vector<Node*> items;
    for (const auto& child : GetNode().Children()) {
        if (child->ActiveSelf() && !child->IsDestroyed() && !child->Hints().ignored) items.push_back(child.get());
    }
    return items;
}

void Layout::Put(Node& item, Vec2 offset, Vec2 size) {
    // Node space grows upwards. An offset of (10, 20) and a size of (100, 40) give a lower left of
    // (10, -60).
    const Vec2 lowerLeft{offset.x, -offset.y - size.y};
    item.SetAnchors(Anchor::TopLeft, Anchor::TopLeft).SetSizeDelta(size).SetPosition(lowerLeft + size * item.Pivot());
}

}  // namespace engine
