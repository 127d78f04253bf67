/*
 * Draws a day's tasks, counts progress on them and carries both through saves. OnInitialize reads
 * the catalogue, and LoadSaveData then restores the saved set or draws a new one, both by
 * catalogue id. During play the completion hooks lead to CompleteTask, which advances matching
 * tasks and passes each to ShowCompleteToast. The count of finished puzzles is separate from the
 * tasks but belongs to the same day.
 */
#include "progression/tasks/DailyTaskManager.h"

#include <algorithm>
#include <climits>

#include "framework/Edition.h"
#include "framework/Utilities.h"
#include "framework/localization/Localize.h"
#include "framework/toast/Toast.h"
#include "platform/Config.h"
#include "platform/Json.h"
#include "platform/Platform.h"
#include "progression/currency/CurrencyManager.h"
#include "services/analytics/AnalyticsHelper.h"

using namespace Pellorin;

namespace {

constexpr int CATALOGUE_SIZE = 20;
constexpr float ONE_MINUTE = 60;

// A day has the first entry, one entry from each of two groups of alike tasks, and one of the last tasks.
constexpr int FIRST_TASK = 0;
// The five groups cover ids 1 to 15 without overlap (13 + 3 - 1 = 15) and leave out 0 and 16 to
// 19, so a drawn day cannot hold one id twice.
constexpr std::array GROUP_STARTS{1, 4, 7, 10, 13};
constexpr int GROUP_SIZE = 3;
constexpr int GROUPS_PER_DAY = 2;
// Repeats are weights: with an even draw, 19 comes up three times in six and 16, 17 and 18 once
// each.
constexpr std::array LAST_TASKS{16, 17, 18, 19, 19, 19};

DailyTaskData ReadTask(const Config& entry, int taskId) {
    // The Killer edition has no auto-notes, so a task that needs them names another condition for it.
    const bool isReplaced = IsKillerEdition() && entry.Has("killerCondition");
    // OneOf yields a position that is cast to the enum below, so the names must stand in the order
    // of ConditionType.
    const int condition = entry[isReplaced ? "killerCondition" : "condition"].OneOf(DailyTaskData::ConditionNames());
    const int reward = entry["reward"].OneOf({CurrencyManager::HINTS, CurrencyManager::AUTO_NOTES});
    return {.taskId = taskId,
            .conditionType = static_cast<DailyTaskData::ConditionType>(condition),
            .conditionNum = entry["goal"].Int(1, INT_MAX),
            .rewardData = RewardData{static_cast<RewardData::RewardType>(reward), 1}};
}

std::vector<int> DrawTaskIds(platform::Random& random) {
    std::vector<int> ids{FIRST_TASK};
    std::vector<int> groupsLeft(GROUP_STARTS.begin(), GROUP_STARTS.end());
    for (int pick = 0; pick < GROUPS_PER_DAY; ++pick) {
        const auto group = groupsLeft.begin() + random.Range(0, static_cast<int>(groupsLeft.size()));
        ids.push_back(*group + random.Range(0, GROUP_SIZE));
        // Without this the second pick could take the same group again. It comes last because it
        // invalidates `group`.
        groupsLeft.erase(group);
    }
    ids.push_back(LAST_TASKS[random.Range(0, static_cast<int>(LAST_TASKS.size()))]);
    return ids;
}

}  // namespace

void DailyTaskManager::OnInitialize() {
    for (const Config& entry : Config::Load("daily_tasks")["catalogue"].Items(CATALOGUE_SIZE)) {
        // The size before the push is the id, so the first entry gets 0 and an id is also an index
        // into this vector.
        dailyTaskDatas.push_back(ReadTask(entry, static_cast<int>(dailyTaskDatas.size())));
    }
    // Comes after the loop because LoadSaveData looks tasks up in the catalogue.
    InitSave();
}

void DailyTaskManager::CompleteTask(ConditionType conditionType) {
    for (DailyTaskData& task : todayTaskDatas) {
        // A completed task is passed over, so its progress stops and it is not announced again.
        if (task.conditionType != conditionType || task.IsCompleted()) continue;
        ++task.curProgress;
        ShowCompleteToast(task);
    }
}

void DailyTaskManager::CompleteSpecificNum(int num) {
    if (num == 4) CompleteEnterSpecificNumberNum4();
    if (num == 7) CompleteEnterSpecificNumberNum7();
    if (num == 9) CompleteEnterSpecificNumberNum9();
}

void DailyTaskManager::CompletedRowNumIn1Min(float time) {
    CompleteInFirstMinute(ConditionType::CompletedRowIn1Min, "CompletedRowNumIn1Min", time);
}

void DailyTaskManager::CompletedColNumIn1Min(float time) {
    CompleteInFirstMinute(ConditionType::CompletedColIn1Min, "CompletedColNumIn1Min", time);
}

void DailyTaskManager::CompletedBoxNumIn1Min(float time) {
    CompleteInFirstMinute(ConditionType::CompletedBoxIn1Min, "CompletedBoxNumIn1Min", time);
}

void DailyTaskManager::CompleteInFirstMinute(ConditionType conditionType, std::string_view hookName, float time) {
    // Exactly 60 seconds still counts; 60.5 is only logged.
    if (time > ONE_MINUTE) return Log::Info("{} {}", hookName, time);
    CompleteTask(conditionType);
}

void DailyTaskManager::ShowCompleteToast(const DailyTaskData& data) const {
    if (!data.IsCompleted()) return;
    AnalyticsHelper::Event("DAILY_COMPLETE_" + data.ConditionName());
    if (Toast* toast = Toast::Instance()) {
        toast->ShowToast(Localize("DAILY_GOAL_COMPLETE_TIPS"), Toast::ToastType::DailyTask);
    }
    Refresh();
}

bool DailyTaskManager::HasCompleted() const {
    return std::ranges::any_of(todayTaskDatas, [](const auto& task) { return task.IsCompleted() && !task.GotReward; });
}

void DailyTaskManager::AddCompletedPuzzle() {
    // The check keeps the signed count from overflowing.
    if (completedNum < INT_MAX) ++completedNum;
    // The search needs GIFT_POINTS in ascending order. A count of 4 raises the flag, and 5 clears
    // it.
    if (completedNum <= MAX_NUM) needShowReward = std::ranges::binary_search(GIFT_POINTS, completedNum);
}

std::string DailyTaskManager::GetRewardId() const {
    constexpr std::array HINT_POINTS{1, 2, 6, 10};
    return std::ranges::binary_search(HINT_POINTS, completedNum) ? CurrencyManager::HINTS : CurrencyManager::AUTO_NOTES;
}

std::int64_t DailyTaskManager::LeftTime() const {
    return Utilities::TodayLeftTime();
}

Json DailyTaskManager::Save() {
    Json tasks = Json::Array();
    for (const DailyTaskData& task : todayTaskDatas) tasks.Add(task.Save());
    return Json::Object(
        {{"completedNum", completedNum}, {"theDay", theDay}, {"theYear", theYear}, {"savedTodayDatas", tasks}});
}

void DailyTaskManager::LoadSaveData(bool exists, const Json& saveData) {
    const Date today = Machine().clock.Today();
    const int savedDay = saveData["theDay"].AsInt();
    // Setting the clock back brings no fresh tasks.
    const bool keepsDay = exists && saveData["theYear"].AsInt() == today.year && today.DayOfYear() <= savedDay;

    theYear = today.year;
    // The later saved day is kept: with 120 saved and a clock set to 118, it stays 120, and new
    // tasks wait for day 121.
    theDay = keepsDay ? savedDay : today.DayOfYear();
    completedNum = keepsDay ? std::max(saveData["completedNum"].AsInt(), 0) : 0;
    // When restoring fails, only the tasks are replaced; the puzzle count set above stays.
    if (!keepsDay || !RestoreTasks(saveData["savedTodayDatas"])) RenewTodayTaskDatas();
}

bool DailyTaskManager::RestoreTasks(const Json& savedTasks) {
    todayTaskDatas.clear();
    for (const Json& saved : savedTasks.Items()) {
        DailyTaskData& task = todayTaskDatas.emplace_back();
        task.LoadSave(saved);
        // Must precede the catalogue lookup below, which has no range check. On failure the list
        // is left partly filled, and RenewTodayTaskDatas clears it.
        if (task.taskId < 0 || task.taskId >= CATALOGUE_SIZE) {
            Log::Warning("[DailyTaskManager] The saved task {} is not in the catalogue; the day gets a new set",
                         task.taskId);
            return false;
        }
        // The reward comes from the catalogue, so a changed entry also applies to a restored task.
        task.rewardData = dailyTaskDatas[task.taskId].rewardData;
    }
    return true;
}

// Rebuilds the vector, so pointers taken earlier from TodayTaskDatas no longer hold.
void DailyTaskManager::RenewTodayTaskDatas() {
    todayTaskDatas.clear();
    for (const int taskId : DrawTaskIds(Machine().random))
        todayTaskDatas.emplace_back().CopyFrom(dailyTaskDatas[taskId]);
}
