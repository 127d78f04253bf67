/*
 * Sizes and places a node's children in a row or a column. Along the line, items get their
 * preferred length, flexible ones split what remains, and any room still left is used for
 * justifying; across it, an item is stretched unless it has a size of its own or hugs its content.
 * Measuring and arranging share `Widths` and `WidthOf`, so that a height asked for at some width
 * matches what is later placed at that width.
 */
#include "engine/ui/LinearLayout.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/Node.h"

inline namespace engine {

namespace {

// Negative room is passed through: with -20 to spare, a centred item starts 10 before the edge.
float Offset(Align align, float spareRoom) {
    return align == Align::Start ? 0 : (align == Align::Center ? spareRoom / 2 : spareRoom);
}

float Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.f);
}

float Gaps(const std::vector<Node*>& items, float gap) {
    // Without the check for no items, the unsigned `size() - 1` would wrap round to a huge number.
    return items.empty() ? 0 : gap * static_cast<float>(items.size() - 1);
}

/// The length of each item along the line: its own, or for a flexible one its share of what the others leave.
template <class OwnLength>
std::vector<float> ShareOut(const std::vector<Node*>& items, float room, OwnLength ownLength) {
    std::vector<float> lengths;
    float shares = 0;
    for (const Node* item : items) {
        shares += item->Hints().flex;
        lengths.push_back(item->Hints().flex > 0 ? 0 : ownLength(*item));
    }
    // With a room of 300, a fixed item of 100 and two flexible ones with flex 1 and 3, 200 is left
    // and they get 50 and 150. When the fixed items already fill the room, flexible ones get 0.
    const float left = std::max(0.f, room - Sum(lengths));
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (const float share = items[index]->Hints().flex; share > 0) lengths[index] = left * share / shares;
    }
    return lengths;
}

/// Caps the items that have no width of their own, so that the row fits its room.
void Narrow(const std::vector<Node*>& items, std::vector<float>& widths, float room) {
    std::vector<float*> yielding;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index]->Hints().width) {
            // An item with a width of its own keeps it, even if that leaves less than nothing for
            // the others, which then shrink to 0.
            room -= widths[index];
        } else {
            yielding.push_back(&widths[index]);
        }
    }
    // Going from the narrowest up, each item may take an equal part of what is left, and what it
    // does not need passes to the wider ones. Widths of 50, 120 and 200 in a room of 300 meet
    // limits of 100, 125 and 130, and become 50, 120 and 130. Sorting pointers leaves the widths
    // themselves in item order.
    std::ranges::sort(yielding, {}, [](const float* width) { return *width; });
    for (std::size_t index = 0; index < yielding.size(); ++index) {
        const float fairShare = std::max(0.f, room) / static_cast<float>(yielding.size() - index);
        room -= *yielding[index] = std::min(*yielding[index], fairShare);
    }
}

}  // namespace

std::vector<float> RowLayout::Widths(const std::vector<Node*>& items, float width) const {
    constexpr float ROUNDING = 0.01f;
    const float room = width - options.padding.Total().x - Gaps(items, options.gap);
    std::vector<float> widths = ShareOut(items, room, [](const Node& item) { return item.PreferredWidth(); });
    // Flexible shares may add up to slightly more than the room through rounding, which must not
    // count as too wide.
    if (Sum(widths) > room + ROUNDING) Narrow(items, widths, room);
    return widths;
}

float RowLayout::PreferredWidth() const {
    const auto items = Items();
    float width = options.padding.Total().x + Gaps(items, options.gap);
    for (const Node* item : items) width += item->PreferredWidth();
    return width;
}

float RowLayout::PreferredHeight(float width) const {
    const auto items = Items();
    const auto widths = Widths(items, width);
    float tallest = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        // Heights are asked for at the final widths, since an item that was narrowed may wrap and
        // grow taller.
        tallest = std::max(tallest, items[index]->PreferredHeight(widths[index]));
    }
    return tallest + options.padding.Total().y;
}

void RowLayout::Arrange() {
    const auto items = Items();
    const Vec2 room = GetNode().Size() - options.padding.Total();
    const auto widths = Widths(items, GetNode().Size().x);
    // `room` still includes the gaps here, so they are taken off before the spare room is shared
    // out.
    float x = options.padding.left + Offset(options.justify, room.x - Sum(widths) - Gaps(items, options.gap));
    for (std::size_t index = 0; index < items.size(); ++index) {
        Node& item = *items[index];
        const float height = item.Hints().height || item.Hints().hug ? item.PreferredHeight(widths[index]) : room.y;
        Put(item, {x, options.padding.top + Offset(options.align, room.y - height)}, {widths[index], height});
        x += widths[index] + options.gap;
    }
}

float ColumnLayout::WidthOf(const Node& item, float width) const {
    const float room = width - options.padding.Total().x;
    return item.Hints().width || item.Hints().hug ? std::min(room, item.PreferredWidth()) : room;
}

float ColumnLayout::PreferredWidth() const {
    float widest = 0;
    for (const Node* item : Items()) widest = std::max(widest, item->PreferredWidth());
    return widest + options.padding.Total().x;
}

float ColumnLayout::PreferredHeight(float width) const {
    const auto items = Items();
    // Flexible items count with their preferred height here, whereas `Arrange` gives them only a
    // share of what is left.
    float height = options.padding.Total().y + Gaps(items, options.gap);
    for (const Node* item : items) height += item->PreferredHeight(WidthOf(*item, width));
    return height;
}

void ColumnLayout::Arrange() {
    const auto items = Items();
    const Vec2 size = GetNode().Size();
    const Vec2 room = size - options.padding.Total() - Vec2{0, Gaps(items, options.gap)};
    // The full width is passed on because `WidthOf` takes off the padding itself.
    const auto heights =
        ShareOut(items, room.y, [&](const Node& item) { return item.PreferredHeight(WidthOf(item, size.x)); });
    float y = options.padding.top + Offset(options.justify, room.y - Sum(heights));
    for (std::size_t index = 0; index < items.size(); ++index) {
        const float width = WidthOf(*items[index], size.x);
        Put(*items[index], {options.padding.left + Offset(options.align, room.x - width), y}, {width, heights[index]});
        y += heights[index] + options.gap;
    }
}

}  // namespace engine
