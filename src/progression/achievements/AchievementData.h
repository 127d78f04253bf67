#pragma once

#include <string>
#include <vector>

#include "progression/achievements/AchievementType.h"

class Json;

namespace Pellorin::Sudoku {

/// A named ladder of steps, of which only the current one counts events.
class AchievementData {
public:
    using AchievementType = Sudoku::AchievementType;

    /// Stands for `curIndex` wherever a step's index is asked for.
    static constexpr int CURRENT = -1;

    /// One step.
    struct CompleteData {
        static constexpr int DONE = 1;

        bool IsDone() const { return status == DONE; }
        /// The UTC date of the completion, in the device's short form.
        std::string DateText() const;

        AchievementType conditionType = AchievementType::TypeNum;
        int status = 0;
        /// Counts only in a ladder of mixed types.
        int progress = 0;
        /// The goal.
        int completeCondition = 0;
        /// Milliseconds since 1970; 0 for none.
        double completeDate = 0;
        /// Completed in this run, and not looked at yet.
        bool newAchi = false;
    };

    void SetUp(const Json& definition);
    Json Save() const;
    /// Restores a record that was set up from its definition. The saved goals replace the defined ones.
    void LoadSave(const Json& record);

    int StepCount() const { return static_cast<int>(completeDatas.size()); }
    bool HasCurrentStep() const { return curIndex < StepCount(); }
    void AddOneProgress(int index);
    /// What is shown and measured against the step's goal: the events counted, or, for level-ups, the level reached.
    int GetCurProgress(int index = CURRENT) const;
    /// The current step's progress as a share of its goal; 1 when there is nothing left to do.
    float CurrentShare() const;
    /// Some event counts towards the current step, which is not reached yet.
    bool IsUnderWay() const;
    bool IsCompleted() const;
    /// Whether a step is behind the player. A ladder at its foot first climbs the steps whose goals are reached.
    bool IsAboveZero();
    bool IsSameConditionType() const { return isSameType; }
    void UpdateProgress() {}
    bool NeedLog() const { return false; }

    // In the current language.
    std::string GetAchieName() const;
    /// With the live progress.
    std::string CurDesc(int index = CURRENT) const;
    /// With the goal shown as reached.
    std::string GetCompleteDesc(int index = CURRENT) const;

    /// In English.
    std::string achieName;
    int achieId = 0;
    /// Equals the number of steps once all are done.
    int curIndex = 0;
    /// The one counter of a ladder whose steps all have the same type; its goals are running totals.
    int progress = 0;
    bool isSameType = true;
    std::vector<CompleteData> completeDatas;
    /// Each step's place in the manager's list of medals.
    std::vector<int> spriteIndexes;

private:
    int Resolve(int index) const { return index == CURRENT ? curIndex : index; }
    int CountedEvents(int index) const;
    std::string Describe(int index, bool asReached) const;
    CompleteData ReadStep(const Json& saved) const;
    /// Marks done the steps whose goals the loaded progress reaches.
    void CloseReachedSteps();
};

}  // namespace Pellorin::Sudoku
