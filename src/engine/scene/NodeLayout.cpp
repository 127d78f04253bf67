/*
 * Works out rectangles and canvas transforms from anchors, pivot, position and size delta, and
 * runs the layout pass. Sizes are computed up through the parents on demand. Setters that affect
 * layout only mark nodes; LayOutTree later walks down the marked branches and clears the marks.
 * laidOutSize remembers the last pass, so a node notices a resized parent without being marked
 * itself.
 */
#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

inline namespace engine {

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    if (anchorMin == min && anchorMax == max) return *this;
    anchorMin = min;
    anchorMax = max;
    InvalidateSize();
    return *this;
}

Node& Node::SetPivot(Vec2 newPivot) {
    if (std::exchange(pivot, newPivot) == newPivot) return *this;
    // Size() ignores the pivot, so the size check in LayOutSelf would miss this change without a
    // mark.
    InvalidateLayout();
    InvalidateDrawing();
    return *this;
}

Node& Node::SetPosition(Vec2 newPosition) {
    if (std::exchange(position, newPosition) != newPosition) InvalidateDrawing();
    return *this;
}

Node& Node::SetSizeDelta(Vec2 newSizeDelta) {
    if (std::exchange(sizeDelta, newSizeDelta) != newSizeDelta) InvalidateSize();
    return *this;
}

Node& Node::SetScale(Vec2 newScale) {
    if (std::exchange(scale, newScale) != newScale) InvalidateDrawing();
    return *this;
}

Node& Node::SetRotation(float degrees) {
    if (std::exchange(rotation, degrees) != degrees) InvalidateDrawing();
    return *this;
}

Node& Node::SetOffsets(Vec2 min, Vec2 max) {
    // Needs the final pivot. Insets of 10 all round with a centred pivot give a size delta of -10
    // - 10 = -20 and a position of 10 - 20 * 0.5 = 0.
    return SetSizeDelta(max - min).SetPosition(min + (max - min) * pivot);
}

Node& Node::Stretch(Insets insets) {
    return SetAnchors({0, 0}, {1, 1}).SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

Node& Node::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    return SetAnchors(anchor, anchor).SetPivot(anchor).SetPosition(offset).SetSizeDelta(size);
}

Node& Node::DockTop(float height, Insets insets) {
    SetAnchors(Anchor::TopLeft, Anchor::TopRight).SetPivot(Anchor::Top);
    return SetOffsets({insets.left, -insets.top - height}, {-insets.right, -insets.top});
}

Node& Node::DockBottom(float height, Insets insets) {
    SetAnchors(Anchor::BottomLeft, Anchor::BottomRight).SetPivot(Anchor::Bottom);
    return SetOffsets({insets.left, insets.bottom}, {-insets.right, insets.bottom + height});
}

Vec2 Node::Size() const {
    if (!parent || anchorMin == anchorMax) return sizeDelta;
    return parent->Size() * (anchorMax - anchorMin) + sizeDelta;
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot, size};
}

Rect Node::LocalRectIn(Rect parentRect) const {
    const Vec2 size = parentRect.size * (anchorMax - anchorMin) + sizeDelta;
    return {-size * pivot, size};
}

Transform Node::ToParent(Rect parentRect) const {
    const Vec2 origin = parentRect.min + parentRect.size * (anchorMin + (anchorMax - anchorMin) * pivot) + position;
    if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, origin};
    return {Vec2{scale.x, 0}.Rotated(rotation), Vec2{0, scale.y}.Rotated(rotation), origin};
}

Transform Node::ToCanvas() const {
    return parent ? parent->ToCanvas() * ToParent(parent->LocalRect()) : ToParent({});
}

Node& Node::SetCanvasPosition(Vec2 point) {
    // The anchors' share of the origin cancels out, leaving the move in the parent's space. Needs
    // a parent.
    return SetPosition(position + parent->FromCanvas(point) - ToParent(parent->LocalRect()).origin);
}

float Node::PreferredWidth() const {
    if (hints.width) return *hints.width;
    if (layout) return layout->PreferredWidth();
    return graphic ? graphic->PreferredWidth() : 0;
}

float Node::PreferredHeight(float width) const {
    if (hints.height) return *hints.height;
    if (layout) return std::max(hints.minHeight, layout->PreferredHeight(width));
    return std::max(hints.minHeight, graphic ? graphic->PreferredHeight(width) : 0);
}

void Node::InvalidateLayout() {
    layoutDirty = true;
    bool shapesParent = true;
    // Layouts are marked up to the first ancestor without one, but the whole path is flagged so
    // that LayOutTree finds its way down.
    for (Node* node = this; node->parent; node = node->parent) {
        shapesParent = shapesParent && node->parent->layout && !node->hints.ignored;
        node->parent->layoutDirty |= shapesParent;
        node->parent->childLayoutDirty = true;
    }
}

/// The node has come, gone, or asks for another place among its siblings.
void Node::InvalidatePlace() {
    InvalidateLayout();
    // A node that has just become ignored does not mark its parent above, yet the parent must
    // close the gap.
    if (parent && parent->layout) parent->InvalidateLayout();
}

void Node::InvalidateSize() {
    InvalidateDrawing();
    for (Node* above = parent; above; above = above->parent) above->childLayoutDirty = true;
}

void Node::LayOutNow() {
    std::vector<Node*> ancestors;
    for (Node* above = parent; above; above = above->parent) ancestors.push_back(above);
    // Root first, since sizes follow from the parent's. LayOutSelf clears the ancestor's mark, so
    // childLayoutDirty stays behind for the siblings not visited here.
    std::for_each(ancestors.rbegin(), ancestors.rend(),
                  [](Node* above) { above->childLayoutDirty |= above->LayOutSelf(); });
    LayOutTree(true);
}

void Node::LayOutTree(bool evenIfHidden) {
    // Returns before clearing any marks, so the work is still pending when a later pass finds the
    // node shown.
    if (IsHidden() && !evenIfHidden) return;
    const bool arranged = LayOutSelf();
    if (!std::exchange(childLayoutDirty, false) && !arranged && !evenIfHidden) return;
    // By index: a component that hears of its new size may add children.
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (children[index]->active) children[index]->LayOutTree(evenIfHidden);
    }
}

/// Returns whether the children may have changed size.
bool Node::LayOutSelf() {
    if (!std::exchange(layoutDirty, false) && laidOutSize == Size()) return false;
    // Adds only the difference, to allow for the anchors' span: size 210, delta 10 and a wanted
    // 150 give a delta of -50. Width goes first because the height can depend on it.
    if (hints.fitWidth) SetSizeDelta({sizeDelta.x + PreferredWidth() - Size().x, sizeDelta.y});
    if (hints.fitHeight) SetSizeDelta({sizeDelta.x, sizeDelta.y + PreferredHeight(Size().x) - Size().y});
    // An empty laidOutSize differs from any size, so the first pass reports a resize too.
    const bool resized = std::exchange(laidOutSize, Size()) != Size();
    if (layout) layout->Arrange();
    for (std::size_t index = 0; resized && index < components.size(); ++index) components[index]->OnResized();
    return true;
}

}  // namespace engine
