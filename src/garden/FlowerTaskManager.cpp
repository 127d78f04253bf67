/*
 * Counts wins towards the daily tasks and offers the login gift. A win reaches Advance, which
 * first lets RefreshTasks clear the progress of an earlier day and then raises the task with the
 * matching condition. The list of tasks comes from the garden's configuration, and the save adds
 * only progress, collected flags and the day of the last reset. The login gift keeps its own day
 * in the preferences, apart from that save.
 */
#include "garden/FlowerTaskManager.h"

#include <algorithm>

#include "framework/localization/Localize.h"
#include "framework/popup/PopupManager.h"
#include "garden/FlowerManager.h"
#include "garden/GardenConfig.h"
#include "garden/GardenIds.h"
#include "garden/records/Amounts.h"
#include "platform/Platform.h"

namespace {

constexpr std::string_view LOGIN_DAY_KEY = "FlowerRewardDay";
constexpr int LOGIN_FRAGMENTS = 2;

/// By condition.
constexpr std::array<std::string_view, 4> TASK_TEXT_KEYS{"FLOWER_DAILY_TASK_1", "FLOWER_DAILY_TASK_4",
                                                         "FLOWER_DAILY_TASK_2", "FLOWER_DAILY_TASK_3"};

int DayOfYear() {
    return Machine().clock.Today().DayOfYear();
}

}  // namespace

void FlowerTaskManager::OnFocus(bool focused) {
    if (focused) RefreshTasks();
}

void FlowerTaskManager::Advance(FlowerTaskConditionType condition, int num) {
    // A win after midnight belongs to the new day.
    RefreshTasks();
    if (FlowerTaskData* task = GetFlowerTaskData(condition)) {
        // Progress stops at the target: at 2 of 3, a call with 5 gives 3.
        task->curProgress = std::min(Amounts::Sum(task->curProgress, num), task->conditionNum);
    }
}

FlowerTaskData* FlowerTaskManager::GetFlowerTaskData(FlowerTaskConditionType flowerTaskConditionType) {
    const auto task = std::ranges::find(flowerTaskDatas, flowerTaskConditionType, &FlowerTaskData::conditionType);
    return task == flowerTaskDatas.end() ? nullptr : &*task;
}

std::string FlowerTaskManager::GetTaskDescd(FlowerTaskConditionType flowerTaskConditionType) {
    const auto index = static_cast<std::size_t>(flowerTaskConditionType);
    // The condition's value is the index, so the keys must stay in the enumeration's order. A
    // value outside the table, a negative one included, gives a plain text with its number.
    return index < TASK_TEXT_KEYS.size() ? Localize(TASK_TEXT_KEYS[index]) : fmt::format("FlowerTask：{}", index);
}

bool FlowerTaskManager::HasCompleteNewTask() const {
    return std::ranges::any_of(flowerTaskDatas,
                               [](const FlowerTaskData& task) { return task.Completed() && !task.GotReward; });
}

void FlowerTaskManager::RefreshTasks() {
    const int today = DayOfYear();
    // Stores today and compares the day that was there before, so a second call on the same day
    // leaves progress alone.
    if (std::exchange(refreshDay, today) == today) return;
    for (FlowerTaskData& task : flowerTaskDatas) {
        task.curProgress = 0;
        task.GotReward = false;
    }
}

// Does not mark the day itself. Until MarkLoginRewardCollected runs, a further call can offer the
// gift again.
void FlowerTaskManager::DailyLoginReward() {
    if (Machine().preferences.GetInt(LOGIN_DAY_KEY) == DayOfYear()) return;
    if (const auto offer = FlowerManager::Instance()->GetSeedFragments(LOGIN_FRAGMENTS)) {
        Pellorin::PopupManager::Instance()->Show(GardenIds::LOGIN_GIFT, Pellorin::PopupData(*offer));
    }
}

void FlowerTaskManager::MarkLoginRewardCollected() {
    Machine().preferences.SetInt(LOGIN_DAY_KEY, DayOfYear());
}

Json FlowerTaskManager::Save() {
    Json tasks = Json::Array();
    for (const FlowerTaskData& task : flowerTaskDatas) {
        // Targets and rewards are left out, because loading takes them from the configuration.
        tasks.Add(Json::Object(
            {{"conditionType", task.conditionType}, {"curProgress", task.curProgress}, {"GotReward", task.GotReward}}));
    }
    return Json::Object({{"savedFlowerTaskDatas", std::move(tasks)}, {"refreshDay", refreshDay}});
}

void FlowerTaskManager::LoadSaveData(bool /*exists*/, const Json& saveData) {
    // Starts from the configured tasks, so one that the save does not know is still there, with
    // its initial progress.
    flowerTaskDatas = RunWide<GardenConfig>().tasks;
    // Must be restored before RefreshTasks below, which would otherwise compare today with a stale
    // day and could wipe the progress just loaded.
    refreshDay = saveData["refreshDay"].AsInt();
    for (const Json& record : saveData["savedFlowerTaskDatas"].Items()) {
        FlowerTaskData* task = GetFlowerTaskData(static_cast<FlowerTaskConditionType>(record["conditionType"].AsInt()));
        // A saved condition that no configured task has is dropped.
        if (!task) continue;
        // The target may have shrunk since the save: a stored 5 with a target of 3 becomes 3.
        task->curProgress = std::clamp(record["curProgress"].AsInt(), 0, task->conditionNum);
        task->GotReward = record["GotReward"].AsBool();
    }
    // Comes last, so that progress saved on another day is cleared once it has been loaded.
    RefreshTasks();
}
