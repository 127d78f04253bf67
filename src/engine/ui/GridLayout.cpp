/*
 * Works out a grid from the item count, the options and the node's width. Columns feeds CellSize
 * and BlockSize, which the preferred sizes and Arrange share, so measuring and placing agree.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/scene/Node.h"

inline namespace engine {

namespace {

// Rounds up: 7 items by 3 give (7 + 2) / 3 = 3. The count must be at least 1, which Columns sees
// to.
int DivideUp(std::size_t items, int count) {
    return (static_cast<int>(items) + count - 1) / count;
}

}  // namespace

void GridLayout::SetOptions(GridOptions newOptions) {
    if (std::exchange(options, newOptions) != newOptions) GetNode().InvalidateLayout();
}

int GridLayout::Columns() const {
    const int count = std::max(1, options.count);
    return options.fixed == GridOptions::Fixed::Columns ? count : std::max(1, DivideUp(Items().size(), count));
}

Vec2 GridLayout::CellSize(float width) const {
    const auto columns = static_cast<float>(Columns());
    // A width of 340 with 3 columns, gaps of 20 and no padding leaves (340 - 40) / 3 = 100 each.
    const float shared = (width - options.padding.Total().x - options.gap.x * (columns - 1)) / columns;
    const float cellWidth = options.cellSize.x > 0 ? options.cellSize.x : shared;
    return {cellWidth, options.cellSize.y > 0 ? options.cellSize.y : cellWidth};
}

Vec2 GridLayout::BlockSize(Vec2 cellSize) const {
    const int rows = DivideUp(Items().size(), Columns());
    // Without items the sum below would come to minus one gap in height.
    if (rows == 0) return {};
    return (cellSize + options.gap) * Vec2{static_cast<float>(Columns()), static_cast<float>(rows)} - options.gap;
}

float GridLayout::PreferredWidth() const {
    return BlockSize(options.cellSize).x + options.padding.Total().x;
}

float GridLayout::PreferredHeight(float width) const {
    return BlockSize(CellSize(width)).y + options.padding.Total().y;
}

void GridLayout::Arrange() {
    const float width = GetNode().Size().x;
    const Vec2 cellSize = CellSize(width);
    const float spareWidth = width - options.padding.Total().x - BlockSize(cellSize).x;
    // Cells too wide for the node make the spare width negative, and the block then juts out
    // equally on both sides.
    const Vec2 corner{options.padding.left + spareWidth / 2, options.padding.top};
    const int columns = Columns();
    for (int index = 0; Node * item : Items()) {
        const int row = index / columns;
        const Vec2 cell{static_cast<float>(index % columns), static_cast<float>(row)};
        Put(*item, corner + (cellSize + options.gap) * cell, cellSize);
        ++index;
    }
}

}  // namespace engine
