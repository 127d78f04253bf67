/*
 * Shows one garden task and turns a tap on it into play or payment. Setup keeps a pointer to the
 * task, not a copy, so a collected reward is recorded in the task itself. ClickButton picks Play
 * or Collect by the task's progress and then runs the owner's action, unless nothing was
 * collected.
 */
#include "garden/tasks/FlowerDailyTaskItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Slider.h"
#include "framework/Utilities.h"
#include "framework/kit/Look.h"
#include "framework/localization/Localize.h"
#include "framework/popup/PopupManager.h"
#include "garden/FlowerManager.h"
#include "garden/FlowerTaskManager.h"
#include "garden/GardenToast.h"
#include "progression/tasks/DailyTaskManager.h"
#include "services/analytics/AnalyticsHelper.h"

using namespace Pellorin;

void FlowerDailyTaskItem::Setup(FlowerTaskData* ftd, Action action) {
    task = ftd;
    onDone = std::move(action);
    // The pointer serves as the condition: null hides the row and leaves its old texts alone.
    GetNode().SetActive(task);
    if (!task) return;

    view.taskDesc->SetText(FillPlaceholders(FlowerTaskManager::GetTaskDescd(task->conditionType), task->conditionNum));
    // The cast avoids integer division: 1 of 2 gives 0.5, not 0.
    view.taskProgress->SetValue(static_cast<float>(task->curProgress) / task->conditionNum);
    view.progressTxt->SetText(fmt::format("{}/{}", task->curProgress, task->conditionNum));
    view.rewardTxt->SetText(fmt::format("x{}", task->rewardNum));

    const bool completed = task->Completed();
    const bool collected = completed && task->GotReward;
    // Three states: an unfinished task offers PLAY, a finished one COLLECT, and a paid one
    // COMPLETED, whose button is hidden below.
    view.btnTxt->SetText(Localize(collected ? "COMPLETED" : (completed ? "COLLECT" : "PLAY")));
    kit::Paint(*view.btnBg, completed ? kit::Tone::COLLECT : "main_button_bg");
    kit::Paint(*view.btnTxt, completed ? kit::Tone::ON_COLLECT : kit::Tone::ON_ACCENT);
    view.button->SetActive(!collected);
    view.progressTxt->SetActive(!collected);
    view.completeTxt->SetActive(collected);
    view.refreshTimeTxt->SetActive(collected);
    OnUpdate();
}

std::string FlowerDailyTaskItem::RefreshTimeText() {
    return Localize("REFRESH_AFTER",
                    Utilities::FormatDateTimer(static_cast<double>(Utilities::TodayLeftTime()), false));
}

void FlowerDailyTaskItem::OnUpdate() {
    // The countdown shows only on collected rows, so the others skip building the text.
    if (view.refreshTimeTxt->GetNode().ActiveSelf()) view.refreshTimeTxt->SetText(RefreshTimeText());
}

void FlowerDailyTaskItem::ClickButton() {
    if (!task) return;
    if (!task->Completed()) {
        Play();
    } else if (!Collect()) {
        return;
    }
    // Reached after Play or a successful Collect. FlowerTaskPopup passes its closing action here,
    // so a refused collection leaves the list open with only a toast.
    if (onDone) onDone();
}

bool FlowerDailyTaskItem::Collect() {
    if (task->GotReward) {
        ShowGardenToast(Localize("ALREADY_COLLECTED"));
        return false;
    }
    // A reward that has nowhere to go yet stays there to be collected.
    task->GotReward = FlowerManager::Instance()->PaySeedFragments(task->rewardNum);
    // The event is sent only for a reward actually paid; a refused one leaves GotReward false, so
    // a later tap tries again.
    if (task->GotReward) {
        AnalyticsHelper::Event(fmt::format("FLOWER_DAILY_TASK_COLLECT_REWARD_{}", NameOf(task->conditionType)));
    } else {
        ShowGardenToast(Localize("NO_UNLOCK_SEED"));
    }
    return task->GotReward;
}

void FlowerDailyTaskItem::Play() const {
    AnalyticsHelper::Event(fmt::format("FLOWER_DAILY_CLICK_{}", NameOf(task->conditionType)));
    // The daily challenge is requested through an event, while the other conditions open the
    // new-game popup.
    if (task->conditionType == FlowerTaskConditionType::DailyChallenge) {
        DailyTaskManager::Instance()->OnDailyChallengeWanted.Raise();
    } else {
        PopupManager::Instance()->Show("new_game");
    }
}
