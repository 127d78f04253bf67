/*
 * Builds the visible board for a puzzle of any size from pooled cells. A layout hands the old
 * cells back, works out the side of a cell from the room left by the insets or index bars, places
 * and wires up the new cells, and last draws the lines from the edges those cells were given.
 * Cages are a separate step that needs the cells in place.
 */
#include "play/board/BoardGrid.h"

#include <fmt/core.h>

#include "framework/theme/ThemeColor.h"
#include "play/board/LineSet.h"
#include "play/board/LiveModeIndexBar.h"
#include "play/board/PuzzleBoardCell.h"
#include "puzzle/CageLayout.h"

namespace Pellorin::Sudoku {

namespace {

constexpr float GRID_LINE_THICKNESS = 2;
constexpr float BOX_BORDER_THICKNESS = 4.4f;

// A line between two cells belongs to the one on its right or below it, as a border where a box
// starts and as a grid line elsewhere. Right and bottom borders are therefore set just in the last
// column and row.
void SetEdges(PuzzleBoardCell& cell, CellPosition place, const PuzzleData& puzzle) {
    const bool startsBoxAtLeft = place.col % puzzle.boxCols == 0;
    const bool startsBoxAtTop = place.row % puzzle.boxRows == 0;
    const int last = puzzle.boardSize - 1;
    cell.SetBorders(startsBoxAtLeft, place.col == last, startsBoxAtTop, place.row == last);
    cell.SetGridLines(!startsBoxAtLeft, !startsBoxAtTop);
}

}  // namespace

void BoardGrid::LayOut(const PuzzleData& puzzle, bool withIndexBars, const ClickableListItem::Clicked& onCellClicked) {
    Clear();
    hasIndexBars = withIndexBars;
    // This sets the cell side that the placing below multiplies by, and it reads the index bar
    // flag, so it comes after the one and before the other.
    Resize(puzzle.boardSize);

    const CellPalette palette = CellPalette::OfActiveTheme();
    activeCells.resize(puzzle.boardSize);
    for (const CellPosition place : AllCellsOf(puzzle)) {
        auto& cell = puzzleBoardCellPool->GetObject<PuzzleBoardCell>();
        cell.GetNode().SetName(fmt::format("cell_{}_{}", place.row, place.col));
        cell.GetNode().Place(Anchor::TopLeft, {place.col * cellSide, -place.row * cellSide}, {cellSide, cellSide});
        cell.CellReset(palette);
        cell.SetupNotesContainer(puzzle.boxRows, puzzle.boxCols);
        SetEdges(cell, place, puzzle);
        cell.SetData(place);
        cell.OnListItemClicked = onCellClicked;
        // Appending puts each cell at its own column because the places arrive row by row, from
        // the left.
        activeCells[place.row].push_back(&cell);
    }
    DrawLines();
}

void BoardGrid::DrawCages(const CageLayout& layout, const PuzzleData& puzzle) {
    for (const Cage& cage : layout.cages) {
        for (const int index : cage) {
            // Cages hold row * board size + column, so on a board of 9 the index 20 is row 2,
            // column 2.
            const CellPosition place{index / puzzle.boardSize, index % puzzle.boardSize};
            At(place).SetKillerBorders(place.row, place.col, cage, puzzle);
        }
    }
}

void BoardGrid::ShowIndexBars(bool show) {
    view.liveModeIndexBarX->GetNode().SetActive(show && hasIndexBars);
    view.liveModeIndexBarY->GetNode().SetActive(show && hasIndexBars);
}

void BoardGrid::ForEachCell(const std::function<void(PuzzleBoardCell&)>& visit) const {
    for (const auto& row : activeCells) {
        for (PuzzleBoardCell* cell : row) visit(*cell);
    }
}

void BoardGrid::Clear() {
    if (!puzzleBoardCellPool)
        puzzleBoardCellPool.emplace(view.puzzleBoardCellTemplate, 1, *view.puzzleBoardCellContainer);
    // This has to come before the list is emptied, since the walk goes over that list.
    ForEachCell([](PuzzleBoardCell& cell) { cell.HideSmartReminderBorders(false); });
    puzzleBoardCellPool->ReturnAllObjectsToPool();
    activeCells.clear();
}

void BoardGrid::Resize(int boardSize) {
    // With a width of 1000 the board is 890 wide beside index bars and 950 without them.
    const float side = view.width - 2 * (hasIndexBars ? INDEX_BAR_BREADTH : INSET);
    cellSide = side / boardSize;
    GetNode().SetSizeDelta({side, side});
    view.liveModeIndexBarX->SetBoadSize(boardSize);
    view.liveModeIndexBarY->SetBoadSize(boardSize);
    ShowIndexBars(true);
}

/// The cells on the diagonal speak for their rows and columns. The outer borders are the board's own rounded outline.
void BoardGrid::DrawLines() {
    const float side = GetNode().SizeDelta().x;
    std::vector<LineSet::Line> thin;
    std::vector<LineSet::Line> thick;
    // Index 0 is left out because its lines would lie on the outline.
    for (std::size_t index = 1; index < activeCells.size(); ++index) {
        const PuzzleBoardCell::Edges& edges = activeCells[index][index]->GetEdges();
        const float offset = index * cellSide;
        const LineSet::Line upright{{offset, 0}, {offset, side}};
        const LineSet::Line level{{0, offset}, {side, offset}};
        // In a 6x6 puzzle with boxes of 2 rows and 3 columns, index 2 gives a thin upright line,
        // as column 2 is inside a box, and a thick level one, as row 2 starts a box.
        if (edges.leftGridLine) thin.push_back(upright);
        if (edges.topGridLine) thin.push_back(level);
        if (edges.leftBorder) thick.push_back(upright);
        if (edges.topBorder) thick.push_back(level);
    }
    view.gridLines->Draw(thin, {ThemeColor("puzzle_grid_line"), GRID_LINE_THICKNESS});
    view.borders->Draw(thick, {ThemeColor("puzzle_border"), BOX_BORDER_THICKNESS});
}

}  // namespace Pellorin::Sudoku
