#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "framework/save/SaveableManager.h"
#include "progression/tasks/DailyTaskData.h"

/// Draws the day's four tasks from config/daily_tasks.json and advances them as the player plays. A new day's tasks
/// come with the next load, never in the middle of a run.
class DailyTaskManager final : public Pellorin::SaveableManager<DailyTaskManager> {
public:
    using ConditionType = DailyTaskData::ConditionType;

    static constexpr int TASKS_PER_DAY = 4;
    /// The counts of finished puzzles at which a gift opens.
    static constexpr std::array GIFT_POINTS{1, 2, 4, 6, 10, 15};
    static constexpr int MAX_NUM = GIFT_POINTS.back();

    /// Advances each of today's unfinished tasks of that kind by one.
    void CompleteTask(ConditionType conditionType);
    void CompletedDailyChallenge() { CompleteTask(ConditionType::DailyChallenge); }
    void CompleteSudoku() { CompleteTask(ConditionType::NormalSudoku); }
    void CompleteWithoutMistakeSudoku() { CompleteTask(ConditionType::CompleteSudokuWithMistake); }
    void CompleteEnterNumberNum() { CompleteTask(ConditionType::EnterNumberNum); }
    void CompleteSpecificNum(int num);
    void CompleteEnterSpecificNumberNum4() { CompleteTask(ConditionType::EnterSpecificNumberNum4); }
    void CompleteEnterSpecificNumberNum7() { CompleteTask(ConditionType::EnterSpecificNumberNum7); }
    void CompleteEnterSpecificNumberNum9() { CompleteTask(ConditionType::EnterSpecificNumberNum9); }
    void CompletedRowNum() { CompleteTask(ConditionType::CompletedRowNum); }
    void CompletedColNum() { CompleteTask(ConditionType::CompletedColNum); }
    void CompletedBoxNum() { CompleteTask(ConditionType::CompletedBox); }
    /// These three take the puzzle's seconds of play.
    void CompletedRowNumIn1Min(float time);
    void CompletedColNumIn1Min(float time);
    void CompletedBoxNumIn1Min(float time);
    void CompleteUseAutoNotes() { CompleteTask(ConditionType::UseAutoNotes); }
    void CompleteUseHints() { CompleteTask(ConditionType::UseHints); }
    void CompleteWatchADS() { CompleteTask(ConditionType::WatchAds); }
    void CompleteTakeCareOfFlower() { CompleteTask(ConditionType::TakeCareFlower); }

    /// Announces the task if it has reached its goal.
    void ShowCompleteToast(const DailyTaskData& data) const;
    /// Whether a reward waits to be collected.
    bool HasCompleted() const;
    void Refresh() const { OnRefreshRedPoint.Raise(); }
    /// The list stays as it is for the whole scene, so pointers into it stay good.
    std::vector<DailyTaskData>& TodayTaskDatas() { return todayTaskDatas; }

    // The count of today's finished puzzles. Its gifts are only shown: nothing pays them.
    void AddCompletedPuzzle();
    int GetCompletePuzzleNum() const { return completedNum; }
    int TodayCompleteNum() const { return completedNum; }
    bool NeedShowReward() const { return needShowReward; }
    std::string GetRewardId() const;
    void ShowReward() {}
    std::int64_t LeftTime() const;

    std::string SaveId() const override { return "DailyTaskManager"; }
    Json Save() override;

    /// For the top bar: the answer of `HasCompleted` may have changed.
    Event<> OnRefreshRedPoint;
    /// For the daily challenge manager: a task's row asks for the calendar.
    Event<> OnDailyChallengeWanted;

private:
    void OnInitialize() override;
    void LoadSaveData(bool exists, const Json& saveData) override;

    /// False when one of them is not in the catalogue.
    bool RestoreTasks(const Json& savedTasks);
    void RenewTodayTaskDatas();
    void CompleteInFirstMinute(ConditionType conditionType, std::string_view hookName, float time);

    /// The catalogue.
    std::vector<DailyTaskData> dailyTaskDatas;
    std::vector<DailyTaskData> todayTaskDatas;
    int completedNum = 0;
    /// The day of the year, and the year, that the tasks belong to.
    int theDay = 0;
    int theYear = 0;
    bool needShowReward = false;
};
