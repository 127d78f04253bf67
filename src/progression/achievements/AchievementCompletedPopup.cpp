/*
 * Shows one completed step and raises the same pause event on showing and on hiding. The data is
 * kept in a member, so that sharing can pass on the same step later.
 */
#include "progression/achievements/AchievementCompletedPopup.h"

#include "engine/ui/Text.h"
#include "framework/popup/PopupManager.h"
#include "progression/GamePauseRequest.h"

namespace Pellorin::Sudoku {

void AchievementCompletedPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    shareData = inData.Get<AchievementManager::AchievementCompleteData>(0);
    view.trophyIcon->SetSprite(AchievementManager::Instance()->MedalOf(*shareData.data, shareData.curIndex));
    view.completeDate->SetText(shareData.cData->DateText());
    view.achievementDesc->SetText(shareData.data->CurDesc(shareData.curIndex));
    RunWide<GamePauseRequest>().onToggle.Raise();
}

void AchievementCompletedPopup::OnHiding() {
    Popup::OnHiding();
    // The event carries no state, so this second raise is what undoes the first.
    RunWide<GamePauseRequest>().onToggle.Raise();
}

void AchievementCompletedPopup::ClickShare() {
    PopupManager::Instance()->Show("singlAchievementSharePopup", PopupData(shareData.data, shareData.curIndex));
}

}  // namespace Pellorin::Sudoku
