#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progression/tasks/RewardData.h"

class Json;

/// One of the day's goals, or its entry in the catalogue.
struct DailyTaskData {
    /// The event that advances a task. Save files hold the numbers.
    enum class ConditionType {
        DailyChallenge,
        NormalSudoku,
        /// Despite its name, a win without any mistake.
        CompleteSudokuWithMistake,
        EnterNumberNum,
        // Of these nine, only 4, 7 and 9 are ever advanced.
        EnterSpecificNumberNum1,
        EnterSpecificNumberNum2,
        EnterSpecificNumberNum3,
        EnterSpecificNumberNum4,
        EnterSpecificNumberNum5,
        EnterSpecificNumberNum6,
        EnterSpecificNumberNum7,
        EnterSpecificNumberNum8,
        EnterSpecificNumberNum9,
        CompletedRowNum,
        CompletedColNum,
        CompletedBox,
        CompletedRowIn1Min,
        CompletedColIn1Min,
        CompletedBoxIn1Min,
        UseAutoNotes,
        UseHints,
        WatchAds,
        TakeCareFlower
    };

    /// In the order of `ConditionType`.
    static std::vector<std::string_view> ConditionNames();
    /// A condition that has no name gives its number.
    std::string ConditionName() const;

    bool IsCompleted() const { return curProgress >= conditionNum; }
    /// Takes the goal and the reward, with no progress.
    void CopyFrom(const DailyTaskData& taskData);
    /// In the current language, with the progress at its end.
    std::string GetTaskDesc() const;

    /// The reward is not part of the record.
    Json Save() const;
    void LoadSave(const Json& saveData);

    /// The task's index in the catalogue.
    int taskId = 0;
    ConditionType conditionType = ConditionType::DailyChallenge;
    /// The goal.
    int conditionNum = 0;
    int curProgress = 0;
    bool GotReward = false;
    std::optional<RewardData> rewardData{};
};
