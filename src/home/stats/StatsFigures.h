#pragma once

#include <string_view>

#include "engine/Fwd.h"

namespace Pellorin::Sudoku {

class PuzzleGroupData;

/// A group's ten figures, as the statistics screen and its share card both show them.
struct StatsFigures {
    /// The two write the win rate differently, so it comes as text.
    void Show(const PuzzleGroupData& group, std::string_view winRate) const;

    Text* puzzleCompletedText = nullptr;
    Text* bestTimeText = nullptr;
    Text* averageTimeText = nullptr;
    Text* gamesStartedText = nullptr;
    Text* winRateText = nullptr;
    Text* winWithNoMistakesText = nullptr;
    Text* currentWinStreakText = nullptr;
    Text* bestWinStreakText = nullptr;
    Text* bestScore = nullptr;
    Text* averageScore = nullptr;
};

}  // namespace Pellorin::Sudoku
