#pragma once

#include <string>

namespace Pellorin::Sudoku {

class PuzzleData;

/// The achievements, tasks and growth that a win advances.
namespace WinRewards {

void ForAnyGame(const PuzzleData& puzzle);
void ForNormalGame(const PuzzleData& puzzle, const std::string& groupName);
void ForDailyGame();

}  // namespace WinRewards

}  // namespace Pellorin::Sudoku
