#include "play/board/MoveCredits.h"

#include <array>

#include "progression/achievements/AchievementManager.h"

namespace Pellorin::Sudoku::MoveCredits {

void CorrectDigit(int) {
    AchievementManager::Instance()->CompleteAchievement(AchievementType::TypeNum);
}

void CompletedUnit(BoardWaves::Unit unit, const PuzzleData&) {
    constexpr std::array TYPES{AchievementType::SolvedBox, AchievementType::SolvedRow, AchievementType::SolvedCol};
    AchievementManager::Instance()->CompleteAchievement(TYPES.at(static_cast<std::size_t>(unit)));
}

void Hint() {
    AchievementManager::Instance()->CompleteAchievementUseHint();
}

void AutoNotes() {
    AchievementManager::Instance()->CompleteUseAutoNotes();
}

}  // namespace Pellorin::Sudoku::MoveCredits
