/*
 * Offers an ad that raises the mistake limit, on top of the hints that the base class pays.
 */
#include "play/game/popups/StartExtraMistakesPopup.h"

#include "play/GameManager.h"
#include "services/analytics/AnalyticsHelper.h"

using namespace Pellorin;

namespace {

constexpr int RAISED_MISTAKE_LIMIT = 5;

}  // namespace

void StartExtraMistakesPopup::OnShowing(const PopupData&) {
    ShowOffer(true);
    AnalyticsHelper::Event("SHOW_EXTRA_MISTAKES");
}

void StartExtraMistakesPopup::OnRewardAdButtonClick() {
    if (!CanPlayAd()) return;
    AnalyticsHelper::Event("CLICK_AD_IN_EXTRA_MISTAKES");
    PlayAd("GET_EXTRA_MISTAKES_REWARD");
}

void StartExtraMistakesPopup::OnRewardAdGranted() {
    // An absolute limit is passed, not an increase, so a second grant would again ask for 5.
    Sudoku::GameManager::Instance()->SetMaxMistakes(RAISED_MISTAKE_LIMIT);
    Hide(false);
}
