#pragma once

namespace Pellorin::Sudoku {

/// Where the puzzle on the board came from. Every game of the Killer edition's own groups is a `Normal` one.
enum class GameMode { Normal = 1, Daily = 2, Killer = 3 };

}  // namespace Pellorin::Sudoku
