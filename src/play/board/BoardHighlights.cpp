#include "play/board/BoardHighlights.h"

#include <algorithm>
#include <span>

#include "play/board/BoardGrid.h"
#include "play/board/PuzzleBoardCell.h"

namespace Pellorin::Sudoku {

namespace {

/// Marks the first clash in the column, in the row, and in each other row of the box.
void ShowConflicts(const BoardGrid& grid, const PuzzleData& puzzle, CellPosition selected, int number) {
    const auto markFirst = [&](std::span<const CellPosition> places) {
        const auto clash = std::ranges::find_if(
            places, [&](CellPosition place) { return place != selected && grid.At(place).Number() == number; });
        if (clash != places.end()) grid.At(*clash).SetBgIncorrect();
    };
    markFirst(ColumnOf(puzzle, selected));
    markFirst(RowOf(puzzle, selected));

    std::vector<CellPosition> box = BoxOf(puzzle, selected);
    std::erase_if(box, [&](CellPosition place) { return place.row == selected.row || place.col == selected.col; });
    const std::size_t rowLength = puzzle.boxCols - 1;
    for (std::size_t first = 0; first < box.size(); first += rowLength) markFirst({&box[first], rowLength});
}

}  // namespace

void ShowSelection(const BoardGrid& grid, const PuzzleData& puzzle, CellPosition selected) {
    grid.ForEachCell(&PuzzleBoardCell::SetUnselected);
    for (const CellPosition place : UnitsOf(puzzle, selected)) grid.At(place).SetSelectedSecondary();
    PuzzleBoardCell& selectedCell = grid.At(selected);
    selectedCell.SetSelectedPrimary();

    const int number = selectedCell.Number();
    if (number > 0) {
        // The selected cell keeps its own colour, so that it stands out among the others of its digit.
        grid.ForEachCell([&](PuzzleBoardCell& cell) {
            if (cell.Number() == number && &cell != &selectedCell) cell.SetHighlighted();
        });
        ShowConflicts(grid, puzzle, selected, number);
    }
    MarkNotes(grid, number);
}

void MarkNotes(const BoardGrid& grid, int number) {
    grid.ForEachCell([number](PuzzleBoardCell& cell) { cell.HighlightNote(number); });
}

}  // namespace Pellorin::Sudoku
