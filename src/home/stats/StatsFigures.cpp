/*
 * Turns a group's counts, scores and times into text for ten widgets, with the win rate passed in
 * already formatted by the caller.
 */
#include "home/stats/StatsFigures.h"

#include "engine/ui/Text.h"
#include "framework/Utilities.h"
#include "puzzle/PuzzleGroupData.h"

namespace Pellorin::Sudoku {

// The text pointers start out null and are used here unchecked, so all ten must be assigned before
// the first call.
void StatsFigures::Show(const PuzzleGroupData& group, std::string_view winRate) const {
    gamesStartedText->SetText(std::to_string(group.PuzzlesStarted()));
    puzzleCompletedText->SetText(std::to_string(group.PuzzlesCompleted()));
    winRateText->SetText(winRate);
    winWithNoMistakesText->SetText(std::to_string(group.WinsWithNoMistakes()));
    bestTimeText->SetText(Utilities::FormatTimer(group.MinTime()));
    averageTimeText->SetText(Utilities::FormatTimer(group.AverageTime()));
    bestScore->SetText(std::to_string(group.BestScore()));
    averageScore->SetText(std::to_string(group.AverageScore()));
    currentWinStreakText->SetText(std::to_string(group.CurrentWinStreak()));
    bestWinStreakText->SetText(std::to_string(group.BestWinStreak()));
}

}  // namespace Pellorin::Sudoku
