#include "play/game/WinRewards.h"

#include <algorithm>
#include <array>

#include "framework/Utilities.h"
#include "garden/FlowerManager.h"
#include "garden/FlowerTaskManager.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/tasks/DailyTaskManager.h"
#include "puzzle/PuzzleData.h"
#include "puzzle/PuzzleGroupData.h"

namespace Pellorin::Sudoku::WinRewards {

namespace {

using enum AchievementType;

struct Difficulty {
    std::string_view groupName;
    AchievementType solved;
    bool isHard;
    /// Earned by a time strictly below `fastSeconds`.
    AchievementType solvedFast;
    float fastSeconds;
};

constexpr std::array<Difficulty, 4> DIFFICULTIES{{
    {"easy", SolvedSudokuEasy, false, CompleteEasy1Min, 60},
    {"medium", SolvedSudokuMedium, false, CompleteMedium3Min, 180},
    {"hard", SolvedSudokuHard, true, CompleteHard5Min, 300},
    {"expert", SolvedSudokuExpert, true, CompleteExpert10Min, 600},
}};

void Achieve(AchievementType type) {
    AchievementManager::Instance()->CompleteAchievement(type);
}

void ForDifficulty(const Difficulty& difficulty, float seconds) {
    Achieve(difficulty.solved);
    FlowerTaskManager& flowerTasks = *FlowerTaskManager::Instance();
    flowerTasks.CompleteNormalSudokuTask(1);
    difficulty.isHard ? flowerTasks.CompleteHardExpertSudokuTask(1) : flowerTasks.CompleteEasyMediumSudokuTask(1);
    if (seconds < difficulty.fastSeconds) Achieve(difficulty.solvedFast);
}

}  // namespace

void ForAnyGame(const PuzzleData& puzzle) {
    const std::string groupId = Utilities::ToLower(puzzle.groupId);
    if (puzzle.useNote == 1) {
        Achieve(UseNoteInSudokuPerTimes);
    } else if (groupId == PuzzleGroupData::GROUP_TYPE_EXPERT) {
        Achieve(NoUseNotes);
    }
    if (groupId != PuzzleGroupData::GROUP_TYPE_4X4) FlowerManager::Instance()->AddGrowValAtGameScreen(puzzle.groupId);
    Achieve(SolvedSudoku);
}

void ForNormalGame(const PuzzleData& puzzle, const std::string& groupName) {
    DailyTaskManager& tasks = *DailyTaskManager::Instance();
    if (puzzle.mistakes == 0) {
        tasks.CompleteWithoutMistakeSudoku();
        Achieve(CompleteWithoutMistake);
    }
    tasks.CompleteSudoku();

    const auto difficulty = std::ranges::find(DIFFICULTIES, Utilities::ToLower(groupName), &Difficulty::groupName);
    if (difficulty != DIFFICULTIES.end()) ForDifficulty(*difficulty, puzzle.elapsedTime);
}

void ForDailyGame() {
    Achieve(SolvedSudokuDaily);
    DailyTaskManager::Instance()->CompletedDailyChallenge();
    FlowerTaskManager::Instance()->CompleteDailyChallengeTask(1);
}

}  // namespace Pellorin::Sudoku::WinRewards
