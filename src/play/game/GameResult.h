#pragma once

#include <memory>
#include <string>

namespace Pellorin::Sudoku {

class PuzzleData;
class PuzzleGroupData;

/// A win, as the completion popups show it.
struct GameResult {
    /// A group's name, whose upper case is the key of its text.
    std::string title;
    float elapsedTime = 0;
    /// The group's, this game included.
    float bestTime = 0;
    bool isNewBestTime = false;
    int score = 0;
    bool isNewBestScore = false;
    std::shared_ptr<PuzzleData> puzzle;
    bool isKiller = false;
};

/// Adds the solved puzzle to the group's statistics.
GameResult AddWin(PuzzleGroupData& group, const std::shared_ptr<PuzzleData>& puzzle);
void AddStart(PuzzleGroupData& group);

}  // namespace Pellorin::Sudoku
