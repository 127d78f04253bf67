/*
 * Works out which places on a board belong together, from a cell's position and the puzzle's sizes
 * alone; the digits are not looked at. The lists all come from one walk over a rectangle.
 */
#include "play/board/BoardCells.h"

namespace Pellorin::Sudoku {

namespace {

std::vector<CellPosition> Block(CellPosition first, int rows, int cols) {
    std::vector<CellPosition> places;
    for (int row = first.row; row < first.row + rows; ++row) {
        for (int col = first.col; col < first.col + cols; ++col) places.push_back({row, col});
    }
    return places;
}

}  // namespace

std::vector<CellPosition> RowOf(const PuzzleData& puzzle, CellPosition cell) {
    return Block({cell.row, 0}, 1, puzzle.boardSize);
}

std::vector<CellPosition> ColumnOf(const PuzzleData& puzzle, CellPosition cell) {
    return Block({0, cell.col}, puzzle.boardSize, 1);
}

std::vector<CellPosition> BoxOf(const PuzzleData& puzzle, CellPosition cell) {
    // Taking off the remainders leads to the box's top left cell: with boxes of 2 rows and 3
    // columns, (3, 4) gives (2, 3).
    const CellPosition first{cell.row - cell.row % puzzle.boxRows, cell.col - cell.col % puzzle.boxCols};
    return Block(first, puzzle.boxRows, puzzle.boxCols);
}

std::vector<CellPosition> AllCellsOf(const PuzzleData& puzzle) {
    return Block({0, 0}, puzzle.boardSize, puzzle.boardSize);
}

// The cell itself comes up three times, so a caller that counts must allow for repeats.
std::vector<CellPosition> UnitsOf(const PuzzleData& puzzle, CellPosition cell) {
    std::vector<CellPosition> places;
    for (const auto unitOf : {RowOf, ColumnOf, BoxOf}) {
        for (const CellPosition place : unitOf(puzzle, cell)) places.push_back(place);
    }
    return places;
}

int ValiableIndex(int row, int col, const PuzzleData& puzzle) {
    // Without the column check, (0, 9) on a board of 9 would pass for (1, 0).
    const bool isInside = row >= 0 && col >= 0 && row < puzzle.boardSize && col < puzzle.boardSize;
    return isInside ? row * puzzle.boardSize + col : -1;
}

}  // namespace Pellorin::Sudoku
