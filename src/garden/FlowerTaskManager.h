#pragma once

#include <vector>

#include "framework/save/SaveableManager.h"
#include "garden/records/FlowerTaskData.h"

/// The garden's daily tasks and its login gift, all of which pay seed fragments.
class FlowerTaskManager final : public Pellorin::SaveableManager<FlowerTaskManager> {
public:
    using FlowerTaskConditionType = ::FlowerTaskConditionType;
    using FlowerTaskData = ::FlowerTaskData;

    // Wins.
    void CompleteDailyChallengeTask(int num) { Advance(FlowerTaskConditionType::DailyChallenge, num); }
    void CompleteNormalSudokuTask(int num) { Advance(FlowerTaskConditionType::NormalSudoku, num); }
    void CompleteEasyMediumSudokuTask(int num) { Advance(FlowerTaskConditionType::EasyMediumSudoku, num); }
    void CompleteHardExpertSudokuTask(int num) { Advance(FlowerTaskConditionType::HardExpertSudoku, num); }

    /// Null when no task has that condition.
    FlowerTaskData* GetFlowerTaskData(FlowerTaskConditionType flowerTaskConditionType);
    /// A text whose {0} is the task's `conditionNum`.
    static std::string GetTaskDescd(FlowerTaskConditionType flowerTaskConditionType);
    /// Whether a reward waits to be collected.
    bool HasCompleteNewTask() const;
    /// Starts the tasks afresh if the day has changed.
    void RefreshTasks();

    /// Offers the login gift, unless today's has been collected or the player has no flower yet.
    void DailyLoginReward();
    static void MarkLoginRewardCollected();

    std::string SaveId() const override { return "FlowerTaskManager"; }
    Json Save() override;

private:
    void OnInitialize() override { InitSave(); }
    void OnFocus(bool focused) override;
    void LoadSaveData(bool exists, const Json& saveData) override;
    void Advance(FlowerTaskConditionType condition, int num);

    std::vector<FlowerTaskData> flowerTaskDatas;
    /// The day of the year on which the tasks were last reset.
    int refreshDay = 0;
};
