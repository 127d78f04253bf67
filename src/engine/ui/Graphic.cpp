/*
 * Ties a draw item to its node's single graphic slot and marks the node's drawing as out of date
 * when colour or content changes.
 */
#include "engine/ui/Graphic.h"

#include <stdexcept>

#include "engine/scene/Node.h"

inline namespace engine {

Graphic::Graphic(DrawItem::Content content, Color color) : color(color), item{.content = std::move(content)} {}

void Graphic::OnAttach() {
    Node& node = GetNode();
    if (node.graphic) throw std::logic_error("The node " + node.Name() + " already has a graphic");
    node.graphic = this;
    node.InvalidateLayout();
    node.InvalidateDrawing();
}

void Graphic::SetColor(Color newColor) {
    if (std::exchange(color, newColor) != newColor) GetNode().InvalidateDrawing();
}

void Graphic::SetActive(bool active) {
    GetNode().SetActive(active);
}

DrawItem::Content& Graphic::EditContent() {
    // Content is edited in place, so Canvas cannot find the change by comparing, as it does for
    // the colour.
    contentChanged = true;
    GetNode().InvalidateDrawing();
    return item.content;
}

}  // namespace engine
