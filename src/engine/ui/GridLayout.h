#pragma once

#include "engine/ui/Layout.h"

inline namespace engine {

struct GridOptions {
    /// Which of the two `count` fixes; the other follows from the number of items.
    enum class Fixed { Columns, Rows };

    int count = 1;
    /// A width of 0 shares the node's width among the columns; a height of 0 makes the cells square.
    Vec2 cellSize{};
    Vec2 gap{};
    Insets padding{};
    Fixed fixed = Fixed::Columns;
    bool operator==(const GridOptions&) const = default;
};

/// Items in equal cells, row by row from the top, the block centred from side to side.
class GridLayout final : public Layout {
public:
    explicit GridLayout(GridOptions options = {}) : options(options) {}

    const GridOptions& Options() const { return options; }
    void SetOptions(GridOptions newOptions);

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange() override;

private:
    int Columns() const;
    Vec2 CellSize(float width) const;
    /// The size of all the cells with the gaps between them.
    Vec2 BlockSize(Vec2 cellSize) const;

    GridOptions options;
};

}  // namespace engine
