/*
 * Shows one step of an achievement in one of two forms, earned or not, which decides the date, the
 * description and the buttons. The achievement is held by pointer and must outlive the popup,
 * because sharing uses it again. On hiding, the manager works out afresh whether there are new
 * steps.
 */
#include "progression/achievements/AchievementDetailPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localize.h"
#include "framework/popup/PopupManager.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/AchievementTexts.h"

namespace Pellorin::Sudoku {

void AchievementDetailPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    shareData = inData.Get<AchievementData*>(0);
    index = inData.Get<int>(1);
    const AchievementData::CompleteData& step = shareData->completeDatas.at(index);
    // Steps behind the current one count as earned even without the done status, since
    // `IsAboveZero` can pass steps without marking them.
    const bool isEarned = step.IsDone() || index < shareData->curIndex;

    // Titles count from 1, so index 0 is step 1.
    view.achievementName->SetText(AchievementTexts::Current().StepTitle(shareData->GetAchieName(), index + 1));
    view.achievementIcon->SetSprite(AchievementManager::Instance()->MedalOf(*shareData, index));
    view.achievementGetTimeTxt->SetText(isEarned ? step.DateText() : Localize("UNACHIEVED"));
    view.achievementDesc->SetText(isEarned ? shareData->GetCompleteDesc(index) : shareData->CurDesc(index));
    view.shareButton->SetActive(isEarned);
    view.glory->SetActive(isEarned);
    view.continueButton->SetActive(!isEarned);
}

void AchievementDetailPopup::OnHiding() {
    Popup::OnHiding();
    AchievementManager::Instance()->RefreshNewAchie();
}

void AchievementDetailPopup::ClickShare() {
    PopupManager::Instance()->Show("singlAchievementSharePopup", PopupData(shareData, index));
}

}  // namespace Pellorin::Sudoku
