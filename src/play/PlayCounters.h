#pragma once

namespace Pellorin::Sudoku {

/// What is counted over a whole run and never saved: `RunWide<PlayCounters>()`.
struct PlayCounters {
    int completedPuzzleCount = 0;
    /// Showings of the game screen, 4x4 and 6x6 aside, since a game's start last asked for an interstitial.
    int showGameCount = 0;
    /// Returns from the game screen to the home screen since the last solved puzzle.
    int mainShowCounter = 0;
};

}  // namespace Pellorin::Sudoku
