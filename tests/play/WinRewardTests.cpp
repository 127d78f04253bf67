/*
 * Checks what winning a sudoku pays out beyond the puzzle itself: achievement progress, garden
 * tasks, daily tasks and the daily gift's puzzle count. One test swaps the achievement catalogue
 * for probes and completes puzzles directly with chosen times, mistakes and notes. The other two
 * play real games through the interface and then read the managers' counters. The managers are
 * singletons, so a counter carries over from one game to the next within a test, and later
 * expectations build on earlier ones.
 */
#include <set>

#include "garden/FlowerTaskManager.h"
#include "play/GameTest.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/tasks/DailyTaskManager.h"

using namespace Playing;
using namespace Pellorin::Sudoku;
using enum AchievementType;

namespace {

class WinRewardTest : public GameTest {
protected:
    /// The condition types that a win of the active puzzle advances, seen through one far-off achievement for each.
    static std::set<AchievementType> AdvancedByWinning() {
        std::vector<AchievementData>& achievements = AchievementManager::Instance()->achievementDatas;
        // Replaces the whole catalogue, one entry for each value from 0 to ReviveTimes. Assigning
        // afresh also puts progress back to zero, so the next case in a loop doesn't see the
        // previous win.
        achievements.assign(static_cast<int>(ReviveTimes) + 1, AchievementData());
        for (int type = 0; AchievementData & achievement : achievements) {
            // The entry's position becomes its condition type. A goal of 99 is far beyond what one
            // win adds, so no step completes and progress stays readable.
            achievement.completeDatas = {
                {.conditionType = static_cast<AchievementType>(type++), .completeCondition = 99}};
            achievement.spriteIndexes = {0};
        }
        Game().ActivePuzzleCompleted();

        std::set<AchievementType> advanced;
        for (const AchievementData& achievement : achievements) {
            if (achievement.progress > 0) advanced.insert(achievement.completeDatas[0].conditionType);
        }
        return advanced;
    }

    static int Progress(FlowerTaskConditionType task) {
        return FlowerTaskManager::Instance()->GetFlowerTaskData(task)->curProgress;
    }
};

TEST_F(WinRewardTest, AchievementsFollowTheGroupTheTimeTheMistakesAndTheNotes) {
    struct Case {
        std::string groupId;
        float seconds;
        int mistakes;
        int useNote;
        std::set<AchievementType> advanced;
    };
    // The times sit on both sides of the limits: 59.9 s earns the one-minute medal and 60 s
    // doesn't, just as 599 s and 600 s differ for expert. A game without notes earns NoUseNotes on
    // expert but not on easy, medium or hard, and 4x4 has no medal of its own group.
    const Case cases[] = {
        {"easy", 59.9f, 0, 0, {SolvedSudoku, SolvedSudokuEasy, CompleteEasy1Min, CompleteWithoutMistake}},
        {"easy", 60, 1, 0, {SolvedSudoku, SolvedSudokuEasy}},
        {"medium", 179, 1, 0, {SolvedSudoku, SolvedSudokuMedium, CompleteMedium3Min}},
        {"hard", 299, 2, 0, {SolvedSudoku, SolvedSudokuHard, CompleteHard5Min}},
        {"expert", 599, 1, 0, {SolvedSudoku, SolvedSudokuExpert, CompleteExpert10Min, NoUseNotes}},
        {"expert", 600, 1, 1, {SolvedSudoku, SolvedSudokuExpert, UseNoteInSudokuPerTimes}},
        {"4x4", 5, 1, 1, {SolvedSudoku, UseNoteInSudokuPerTimes}},
    };
    LaunchPastFirstRun(*this);
    for (const Case& win : cases) {
        Game().PlayNewGame(win.groupId);
        // These values must follow PlayNewGame, because they describe the puzzle that it has just
        // made active.
        Puzzle().elapsedTime = win.seconds;
        Puzzle().mistakes = win.mistakes;
        Puzzle().useNote = win.useNote;
        EXPECT_EQ(AdvancedByWinning(), win.advanced) << win.groupId << " in " << win.seconds;
    }
}

TEST_F(WinRewardTest, AWinReachesTheGardenAndTheGiftOnceEvenIfThePopupIsClosedEarly) {
    Begin("hard");
    SolveAllBut(*this, 0);
    WaitUntil([this] { return TopPopup() == "puzzle_complete"; });
    Wait(0.5);
    Tap("complete_home");
    if (TopPopup() == "level_up_popup") CloseLevelUp();
    // Leaves time for a second payment to arrive, so that the counts of 1 below also rule out
    // paying twice.
    Wait(2);
    EXPECT_EQ(DailyTaskManager::Instance()->GetCompletePuzzleNum(), 1);
    EXPECT_EQ(Progress(FlowerTaskConditionType::NormalSudoku), 1);
    EXPECT_EQ(Progress(FlowerTaskConditionType::HardExpertSudoku), 1);
    EXPECT_EQ(Progress(FlowerTaskConditionType::EasyMediumSudoku), 0);
}

TEST_F(WinRewardTest, TheMovesOfAGameAdvanceTheTasksAndTheMedalsAndTheFirstMinuteOnlyOnLargeBoards) {
    // Day 68 of 2026 is 9 March (31 + 28 + 9), the day on which the test runs.
    WriteSaveFile("DailyTaskManager", R"({"theDay": 68, "theYear": 2026, "savedTodayDatas": [
        {"taskId": 6, "conditionType": 3, "conditionNum": 120},
        {"taskId": 10, "conditionType": 13, "conditionNum": 15},
        {"taskId": 13, "conditionType": 16, "conditionNum": 30},
        {"taskId": 1, "conditionType": 1, "conditionNum": 2}]})");
    Begin("easy");
    // Counted before the win, which fills these cells in.
    const int blanks = static_cast<int>(UnsolvedCells().size());
    Win();
    const std::vector<DailyTaskData>& tasks = DailyTaskManager::Instance()->TodayTaskDatas();
    EXPECT_EQ(tasks[0].curProgress, blanks);
    EXPECT_EQ(tasks[1].curProgress, 9);
    EXPECT_EQ(tasks[2].curProgress, 9) << "every row was completed within the first minute";
    EXPECT_EQ(tasks[3].curProgress, 1);
    const auto& achievements = AchievementManager::Instance()->achievementDatas;
    EXPECT_EQ(achievements[4].progress, blanks) << achievements[4].achieName;

    GoHome();
    StartGame(*this, "6x6");
    Win();
    // The nine rows of the easy board and the six of this one make 15, which just reaches the
    // goal.
    EXPECT_EQ(tasks[1].curProgress, 15);
    EXPECT_EQ(tasks[2].curProgress, 9) << "a small board has no first-minute tasks";
    EXPECT_EQ(tasks[3].curProgress, 2);
}

}  // namespace
