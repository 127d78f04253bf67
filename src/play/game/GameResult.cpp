/*
 * Keeps the statistics of a puzzle group up to date as games are started and won. A win is added
 * to the totals, streaks and records, and the returned result describes it for the completion
 * popups, with the records already including it. The caller picks the group and fills in isKiller.
 */
#include "play/game/GameResult.h"

#include <algorithm>
#include <cfloat>
#include <climits>

#include "puzzle/PuzzleData.h"
#include "puzzle/PuzzleGroupData.h"

namespace Pellorin::Sudoku {

namespace {

/// Stops at the ends of the range, since the totals come from a file.
int Sum(int total, int addend) {
    // Adding in long long avoids int overflow: 2147483647 plus 1 is clamped back to 2147483647.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(total) + addend, INT_MIN, INT_MAX));
}

}  // namespace

GameResult AddWin(PuzzleGroupData& group, const std::shared_ptr<PuzzleData>& puzzle) {
    const float time = puzzle->elapsedTime;
    const int score = puzzle->starScore;

    group.SetTotalTime(std::min(group.TotalTime() + time, FLT_MAX));
    group.SetTotalScore(Sum(group.TotalScore(), score));
    group.SetPuzzlesCompleted(Sum(group.PuzzlesCompleted(), 1));
    group.SetCurrentWinStreak(Sum(group.CurrentWinStreak(), 1));
    // Has to follow the line above, so that the best streak can take in this win.
    group.SetBestWinStreak(std::max(group.BestWinStreak(), group.CurrentWinStreak()));
    if (puzzle->mistakes == 0) group.SetWinsWithNoMistakes(Sum(group.WinsWithNoMistakes(), 1));

    // A MinTime of 0 means that no time is recorded yet, so a first win in 300 seconds becomes the
    // best. An equal time is not a new record.
    const bool isNewBestTime = group.MinTime() == 0 || time < group.MinTime();
    if (isNewBestTime) group.SetMinTime(time);
    const bool isNewBestScore = score > group.BestScore();
    if (isNewBestScore) group.SetBestScore(score);

    return {.title = group.displayName,
            .elapsedTime = time,
            .bestTime = group.MinTime(),
            .isNewBestTime = isNewBestTime,
            .score = score,
            .isNewBestScore = isNewBestScore,
            .puzzle = puzzle};
}

void AddStart(PuzzleGroupData& group) {
    group.SetPuzzlesStarted(Sum(group.PuzzlesStarted(), 1));
}

}  // namespace Pellorin::Sudoku
