/*
 * Turns grid cells into neighbours and positions for a game built on it. The constructor sizes the
 * grid of brick pointers, all null, from bricksCount. The neighbour methods read their bounds back
 * from that grid, while brick sizes come from the field node's current size.
 */
#include "bricks/game/BaseGameController.h"

#include "engine/scene/Node.h"

namespace Pellorin::Bricks {

namespace {

/// Bricks are centred in their cells.
constexpr Vec2 BRICK_PIVOT = Anchor::Center;

}  // namespace

// The grid is sized from this->base, since the parameter of the same name has been moved from by
// then. That needs base to stay declared before field.
BaseGameController::BaseGameController(View base)
    : base(std::move(base)),
      field(this->base.bricksCount.x, std::vector<NumberedBrick*>(this->base.bricksCount.y, nullptr)) {}

// The bounds are the grid's own.
std::vector<Cell> BaseGameController::GetAdjacentCoords(Cell coords) const {
    const int columns = static_cast<int>(field.size());
    return AdjacentCells(coords, columns, columns > 0 ? static_cast<int>(field.front().size()) : 0);
}

std::vector<Cell> BaseGameController::AdjacentCells(Cell coords, int columns, int rows) {
    std::vector<Cell> cells;
    if (coords.y + 1 < rows) cells.push_back({coords.x, coords.y + 1});
    if (coords.y >= 1) cells.push_back({coords.x, coords.y - 1});
    if (coords.x >= 1) cells.push_back({coords.x - 1, coords.y});
    if (coords.x + 1 < columns) cells.push_back({coords.x + 1, coords.y});
    return cells;
}

std::vector<Cell> BaseGameController::GetAdjacentAreaCoords(Cell coords) const {
    std::vector<Cell> cells = GetAdjacentCoords(coords);
    const int columns = static_cast<int>(field.size());
    const int rows = columns > 0 ? static_cast<int>(field.front().size()) : 0;
    // In a 5 by 7 grid, {0, 0} gains only {1, 1} here, which makes three neighbours in all.
    for (const Cell step : {Cell{-1, 1}, Cell{1, 1}, Cell{-1, -1}, Cell{1, -1}}) {
        const Cell cell = coords + step;
        if (cell.x >= 0 && cell.x < columns && cell.y >= 0 && cell.y < rows) cells.push_back(cell);
    }
    return cells;
}

Vec2 BaseGameController::GetBrickSize() const {
    const Vec2 size = base.fieldTransform->Size();
    return {size.x / static_cast<float>(base.bricksCount.x), size.y / static_cast<float>(base.bricksCount.y)};
}

Vec2 BaseGameController::GetBrickPosition(Vec2 coords) const {
    const Vec2 size = GetBrickSize();
    return {coords.x * size.x + size.x * BRICK_PIVOT.x, coords.y * size.y + size.y * BRICK_PIVOT.y};
}

}  // namespace Pellorin::Bricks
