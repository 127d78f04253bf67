/*
 * Holds the steps shared by the offers that pay hints for an ad. A derived popup shows its offer,
 * asks `CanPlayAd` on a click and then calls `PlayAd`, which pays and hands over to the derived
 * `OnRewardAdGranted`.
 */
#include "play/game/popups/StartOfferPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/tasks/DailyTaskManager.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsHelper.h"

using namespace Pellorin;

void StartOfferPopup::ShowOffer(bool shown) {
    // An earlier `CanPlayAd` or `OnAdsRemoved` may have deactivated the button, and group
    // visibility alone would not bring it back.
    view.rewardAdButton->SetActive(true);
    for (Node* part : {view.rewardAdButton, view.noThxBtn, view.freeHintsTxt}) part->Group().SetVisible(shown);
}

void StartOfferPopup::OnRewardAdLoaded() {
    view.rewardAdButton->Get<Button>()->SetInteractable(true);
}

void StartOfferPopup::OnAdsRemoved() {
    MobileAdsManager::Instance()->OnRewardAdLoaded.Unsubscribe(*this);
    view.rewardAdButton->SetActive(false);
}

bool StartOfferPopup::CanPlayAd() {
    if (MobileAdsManager::Instance()->IsInitialized()) return true;
    view.rewardAdButton->SetActive(false);
    Log::Error("[NotEnoughCurrencyPopup] The reward button was clicked but there is no ad loaded to show.");
    return false;
}

void StartOfferPopup::PlayAd(const char* grantedEvent) {
    // The event name is kept as a bare pointer until the ad ends, so callers must pass a string
    // that lives that long, such as a literal.
    const auto granted = [this, grantedEvent] {
        AnalyticsHelper::Event(grantedEvent);
        CurrencyManager::Instance()->Give(CurrencyManager::HINTS, REWARD_AMOUNT);
        OnRewardAdGranted();
        DailyTaskManager::Instance()->CompleteWatchADS();
    };
    MobileAdsManager::Instance()->ShowRewardAd({}, Guard(*this, granted));
}
