/*
 * Binds four fixed rows to their task conditions once per showing, and renews the countdown on
 * every update. A row that did something calls back to close the popup.
 */
#include "garden/tasks/FlowerTaskPopup.h"

#include "engine/ui/Text.h"
#include "garden/FlowerManager.h"
#include "garden/FlowerTaskManager.h"
#include "garden/tasks/FlowerDailyTaskItem.h"

void FlowerTaskPopup::OnShowing(const Pellorin::PopupData& /*inData*/) {
    isSetData = false;
    // At once, so that not even the first frame shows the rows of the last time.
    OnUpdate();
}

void FlowerTaskPopup::OnUpdate() {
    view.refreshTimeTxt->SetText(FlowerDailyTaskItem::RefreshTimeText());
    // The exchange returns the old flag: false lets the first update after OnShowing through to
    // the rows, and true stops the later ones here.
    if (std::exchange(isSetData, true)) return;

    using enum FlowerTaskConditionType;
    const auto setUp = [this](FlowerDailyTaskItem& row, FlowerTaskConditionType condition) {
        row.Setup(FlowerTaskManager::Instance()->GetFlowerTaskData(condition),
                  Bind(*this, &FlowerTaskPopup::onCloseAction));
    };
    setUp(*view.dailyChallenge, DailyChallenge);
    setUp(*view.easyTask, EasyMediumSudoku);
    setUp(*view.hardTask, HardExpertSudoku);
    setUp(*view.normalTask, NormalSudoku);
}

void FlowerTaskPopup::onCloseAction() {
    Hide(false);
    FlowerManager::Instance()->CallStateChange();
}
