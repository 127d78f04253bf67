/*
 * Shows the day's tasks under a running countdown. Showing the popup only marks the rows as
 * unfilled; the next update fills them from the manager's list, and each later one renews just the
 * time.
 */
#include "progression/tasks/DailyTaskPopup.h"

#include "engine/ui/Text.h"
#include "framework/Utilities.h"
#include "framework/localization/Localize.h"
#include "progression/tasks/DailyTaskItem.h"
#include "progression/tasks/DailyTaskManager.h"
#include "services/analytics/AnalyticsHelper.h"

using namespace Pellorin;

void DailyTaskPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    AnalyticsHelper::Event("DailyTaskPopup_OPEN");
    isSetData = false;
    SetLeftTime();
    StartRoutine(WakeForCountdown());
}

void DailyTaskPopup::OnHiding() {
    Popup::OnHiding();
    // A reward may have been collected here, so listeners are told to look again.
    DailyTaskManager::Instance()->Refresh();
}

void DailyTaskPopup::OnUpdate() {
    // The exchange returns the old flag, so rows are filled once per showing.
    if (!std::exchange(isSetData, true)) FillRows();
    SetLeftTime();
}

/// A still screen runs no frames unless something is waiting for one.
Routine DailyTaskPopup::WakeForCountdown() {
    while (true) co_await UnscaledSeconds(0.25f);
}

void DailyTaskPopup::FillRows() {
    std::vector<DailyTaskData>& tasks = DailyTaskManager::Instance()->TodayTaskDatas();
    view.emptyState->SetActive(tasks.empty());
    for (std::size_t index = 0; index < view.dailyTaskItems.size(); ++index) {
        DailyTaskItem& row = *view.dailyTaskItems[index];
        // Rows beyond the task count are hidden, as rows are built for a full day.
        row.GetNode().SetActive(index < tasks.size());
        if (index >= tasks.size()) continue;
        Log::Info("OnShowing {}", index);
        row.SetDailyTask(tasks[index]);
    }
}

void DailyTaskPopup::SetLeftTime() {
    const auto seconds = Utilities::TodayLeftTime();
    // For example, 3725 seconds give 62 minutes and are shown as 01:02:05.
    const auto minutes = seconds / 60;
    view.leftTime->SetText(
        fmt::format("{}{:02}:{:02}:{:02}", Localize("TIME_REMAINING"), minutes / 60, minutes % 60, seconds % 60));
}

void DailyTaskPopup::ClickRewardButton(int index) {
    view.dailyTaskItems.at(index)->ClickButton();
    Hide(false);
}
