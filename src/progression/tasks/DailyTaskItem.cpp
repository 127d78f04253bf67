/*
 * Shows one daily task as a row and acts on its button. `SetDailyTask` stores a pointer to the
 * task and fills the row; the button then leads to the task, collects the reward or is hidden,
 * depending on progress and `GotReward`. Progress is not changed here but reported through
 * `DailyTaskManager`.
 */
#include "progression/tasks/DailyTaskItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Slider.h"
#include "framework/Edition.h"
#include "framework/kit/Look.h"
#include "framework/localization/Localize.h"
#include "framework/popup/PopupManager.h"
#include "framework/screen/ScreenManager.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/tasks/DailyTaskManager.h"
#include "progression/tasks/DaiyTaskRewardPopup.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsHelper.h"

using namespace Pellorin;

RewardData::RewardType DailyTaskItem::RewardType() const {
    // Hints are the fallback: in the Killer edition, before a task is set, and for a task without
    // a reward.
    if (IsKillerEdition() || !dailyTaskData || !dailyTaskData->rewardData) return RewardData::RewardType::Hints;
    return dailyTaskData->rewardData->rewardType;
}

void DailyTaskItem::SetDailyTask(DailyTaskData& data) {
    // The task is not copied, so it must outlive its use by this row.
    dailyTaskData = &data;
    view.taskDesc->SetText(data.GetTaskDesc());

    if (!data.rewardData) Log::Info("Reward Data = null {} {}", data.ConditionName(), data.taskId);
    const bool paysHints = RewardType() == RewardData::RewardType::Hints;
    view.taskRewardIco->SetActive(paysHints);
    view.taskRewardAutoIco->SetActive(!paysHints);

    view.progressTxt->SetText(fmt::format("{}/{}", data.curProgress, data.conditionNum));
    // A completed task skips the division, which covers a goal of 0 and a progress beyond the
    // goal: 2 of 5 gives 0.4, 7 of 5 gives 1.
    view.taskProgress->SetValue(
        data.IsCompleted() ? 1 : static_cast<float>(data.curProgress) / static_cast<float>(data.conditionNum));
    ShowButton();
}

void DailyTaskItem::ShowButton() {
    const bool isCompleted = dailyTaskData->IsCompleted();
    // `GotReward` counts only together with a reached goal.
    const bool isCollected = isCompleted && dailyTaskData->GotReward;
    view.completeTxt->SetActive(isCollected);
    view.button->SetActive(!isCollected);
    view.progressTxt->SetActive(!isCollected);

    if (isCompleted && !isCollected) Log::Info("btnBg.color {}", view.btnBg->GetColor().ToHex());
    view.btnTxt->SetText(Localize(isCollected ? "COMPLETED" : (isCompleted ? "COLLECT" : "PLAY")));
    kit::Paint(*view.btnTxt, isCompleted ? kit::Tone::ON_COLLECT : kit::Tone::ON_ACCENT);
    kit::Paint(*view.btnBg, isCompleted ? kit::Tone::COLLECT : "main_button_bg");
}

void DailyTaskItem::ClickButton() {
    if (!dailyTaskData) return;
    // An open task leads to where it can be done. A completed one pays once, and further clicks do
    // nothing.
    if (!dailyTaskData->IsCompleted()) return GoToTask();
    if (!dailyTaskData->GotReward) CollectReward();
}

void DailyTaskItem::GoToTask() {
    AnalyticsHelper::Event("DAILY_CLICK_" + dailyTaskData->ConditionName());
    switch (dailyTaskData->conditionType) {
        using enum DailyTaskData::ConditionType;
        case DailyChallenge: DailyTaskManager::Instance()->OnDailyChallengeWanted.Raise(); break;
        case TakeCareFlower: ScreenManager::Instance()->Show("flower"); break;
        case WatchAds:
            // Watching counts through the second callback, so closing the ad is not what advances
            // the task.
            MobileAdsManager::Instance()->ShowRewardAd(Bind(*this, &DailyTaskItem::OnRewardAdClosed),
                                                       Bind(*this, &DailyTaskItem::OnRewardAdGranted));
            break;
        // The remaining conditions lead to the choice of a new game.
        default: PopupManager::Instance()->Show("new_game");
    }
}

void DailyTaskItem::CollectReward() {
    const bool paysHints = RewardType() == RewardData::RewardType::Hints;
    const std::string currencyId = paysHints ? CurrencyManager::HINTS : CurrencyManager::AUTO_NOTES;
    // Set before the popup and the refresh, so that both already find the reward taken and another
    // click cannot collect it again.
    dailyTaskData->GotReward = true;
    // The popup learns what is paid from the currency id; no balance is changed in this method.
    PopupManager::Instance()->Show(DaiyTaskRewardPopup::ID, PopupData(currencyId));
    DailyTaskManager::Instance()->Refresh();
    AnalyticsHelper::Event("DAILY_COLLECT_REWARD_" + dailyTaskData->ConditionName());
}

void DailyTaskItem::OnRewardAdGranted() {
    // The manager is told rather than `dailyTaskData` being advanced from here.
    DailyTaskManager::Instance()->CompleteWatchADS();
}
