#pragma once

#include "engine/Fwd.h"

namespace Pellorin::Sudoku {

class BoardGrid;
class PuzzleBoard;

/// The square of cells, centred in the parent, for a room `width` wide.
BoardGrid& BuildBoardGrid(Node& parent, float width);

/// A board to look at, `side` wide and high, centred in the parent or at its place in a column.
PuzzleBoard& BuildDisplayBoard(Node& parent, float side);

}  // namespace Pellorin::Sudoku
