/*
 * Shows on the home screen how today's puzzle stands, and refreshes once the daily file has been
 * read and whenever `Handle` is called.
 */
#include "play/daily/HomeDailyButton.h"

#include "engine/ui/Text.h"
#include "framework/localization/Localize.h"
#include "platform/Platform.h"
#include "play/daily/DailyManager.h"
#include "puzzle/PuzzleData.h"

using Pellorin::Sudoku::DailyManager;

void HomeDailyButton::OnCreate() {
    DailyManager::Instance()->InitCompletedAction.Subscribe(*this, &HomeDailyButton::ShowDailyStatus);
}

bool HomeDailyButton::IsTodayFinished() const {
    return todayData && todayData->GetCompletePersent() >= 1;
}

void HomeDailyButton::ShowDailyStatus() {
    todayData = DailyManager::Instance()->GetDateNowData();
    const bool isFinished = IsTodayFinished();
    // No puzzle yet gives PLAY, a begun one CONTINUE, a finished one MORE_BTN.
    view.btnText->SetText(Localize(isFinished ? "MORE_BTN" : (todayData ? "CONTINUE" : "PLAY")));
    view.curDate->SetText(Machine().locale.ShortDate(Machine().clock.Today()));
    view.curDate->SetActive(!isFinished);
    view.completedFlag->SetActive(isFinished);
}

void HomeDailyButton::ButtonOnClick() {
    DailyManager& daily = *DailyManager::Instance();
    // Must come before `PlayDaily`, which plays the selected day: opening the calendar selects
    // today if it is unfinished.
    daily.ShowDailyChallenge();
    if (!IsTodayFinished()) daily.PlayDaily();
}
