/*
 * Records the day's challenge as completed as soon as the window shows, and names the puzzle by
 * its group.
 */
#include "play/game/popups/PuzzleDailyCompletedPopup.h"

#include "framework/Utilities.h"
#include "play/GameManager.h"
#include "play/daily/DailyManager.h"
#include "puzzle/PuzzleData.h"

namespace Pellorin::Sudoku {

void PuzzleDailyCompletedPopup::OnShowing(const PopupData& inData) {
    CompletionPopup::OnShowing(inData);
    DailyManager::Instance()->CompletedTheDayChallenge();
}

void PuzzleDailyCompletedPopup::CloseAndGoHome() {
    // A refused close must leave the player on the game screen, so leaving depends on the result
    // of `TryClose`.
    if (TryClose(true)) GameManager::Instance()->LeaveGameScreen();
}

std::string PuzzleDailyCompletedPopup::DifficultyName() const {
    return result.puzzle->groupId;
}

std::string PuzzleDailyCompletedPopup::ShareName() const {
    return Utilities::ToUpper(result.puzzle->groupId);
}

}  // namespace Pellorin::Sudoku
