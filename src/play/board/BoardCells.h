#pragma once

#include <vector>

#include "puzzle/PuzzleData.h"

namespace Pellorin::Sudoku {

class PuzzleBoardCell;

using CellPosition = PuzzleData::CellPosition;
/// A board's cells, by row and then column.
using BoardCells = std::vector<std::vector<PuzzleBoardCell*>>;

/// The places of a row from the left, of a column from the top, and of a box or the whole board row by row.
std::vector<CellPosition> RowOf(const PuzzleData& puzzle, CellPosition cell);
std::vector<CellPosition> ColumnOf(const PuzzleData& puzzle, CellPosition cell);
std::vector<CellPosition> BoxOf(const PuzzleData& puzzle, CellPosition cell);
std::vector<CellPosition> AllCellsOf(const PuzzleData& puzzle);
/// The cell's row, column and box, one after the other.
std::vector<CellPosition> UnitsOf(const PuzzleData& puzzle, CellPosition cell);

/// row * board size + column, or -1 outside the board.
int ValiableIndex(int row, int col, const PuzzleData& puzzle);

}  // namespace Pellorin::Sudoku
