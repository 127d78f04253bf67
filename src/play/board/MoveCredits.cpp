/*
 * Reports the player's moves to the achievement and daily task managers and keeps no state of its
 * own. A completed unit finds its three calls in a table, so that boxes, rows and columns share
 * one path.
 */
#include "play/board/MoveCredits.h"

#include <array>

#include "play/game/GroupKinds.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/tasks/DailyTaskManager.h"

namespace Pellorin::Sudoku::MoveCredits {

namespace {

struct UnitCredit {
    void (DailyTaskManager::*task)();
    void (DailyTaskManager::*timedTask)(float elapsedTime);
    void (AchievementManager::*achievement)();
};

/// By `BoardWaves::Unit`.
constexpr std::array<UnitCredit, 3> UNIT_CREDITS{{
    {&DailyTaskManager::CompletedBoxNum, &DailyTaskManager::CompletedBoxNumIn1Min,
     &AchievementManager::CompleteAchievementBox},
    {&DailyTaskManager::CompletedRowNum, &DailyTaskManager::CompletedRowNumIn1Min,
     &AchievementManager::CompleteAchievementRow},
    {&DailyTaskManager::CompletedColNum, &DailyTaskManager::CompletedColNumIn1Min,
     &AchievementManager::CompleteAchievementCol},
}};

}  // namespace

void CorrectDigit(int digit) {
    AchievementManager::Instance()->CompleteAchievement(AchievementType::TypeNum);
    DailyTaskManager::Instance()->CompleteEnterNumberNum();
    DailyTaskManager::Instance()->CompleteSpecificNum(digit);
}

void CompletedUnit(BoardWaves::Unit unit, const PuzzleData& puzzle) {
    // The enum's value is the index, so the table must keep the order Box, Row, Column. A unit
    // added without an entry makes `at` throw instead of reading past the end.
    const UnitCredit& credit = UNIT_CREDITS.at(static_cast<std::size_t>(unit));
    std::invoke(credit.task, DailyTaskManager::Instance());
    // Small boards earn no timed credit, but still the other two.
    if (!IsSmallBoardGroup(puzzle.groupId))
        std::invoke(credit.timedTask, DailyTaskManager::Instance(), puzzle.elapsedTime);
    std::invoke(credit.achievement, AchievementManager::Instance());
}

void Hint() {
    AchievementManager::Instance()->CompleteAchievementUseHint();
    DailyTaskManager::Instance()->CompleteUseHints();
}

void AutoNotes() {
    DailyTaskManager::Instance()->CompleteUseAutoNotes();
    AchievementManager::Instance()->CompleteUseAutoNotes();
}

}  // namespace Pellorin::Sudoku::MoveCredits
