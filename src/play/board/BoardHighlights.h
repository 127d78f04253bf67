#pragma once

#include "play/board/BoardCells.h"

namespace Pellorin::Sudoku {

class BoardGrid;

/// Colours the selected cell, its row, column and box, the cells and notes of its digit, and those that clash with it.
void ShowSelection(const BoardGrid& grid, const PuzzleData& puzzle, CellPosition selected);
/// Marks every note of the digit, and no other.
void MarkNotes(const BoardGrid& grid, int number);

}  // namespace Pellorin::Sudoku
