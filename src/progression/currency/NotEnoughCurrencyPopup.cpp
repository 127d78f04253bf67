/*
 * Shows either an offer to watch an ad for a currency or a "no ads" notice with a countdown.
 * OnShowing reads the input by position, stores the id and reward for the later click, and picks
 * one of the two looks by whether an ad is ready. The retry button works once the countdown is
 * over, and the refill itself is left to CurrencyManager.
 */
#include "progression/currency/NotEnoughCurrencyPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/Localize.h"
#include "framework/toast/Toast.h"
#include "progression/currency/CurrencyManager.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Pellorin {

namespace {

constexpr int FRAMES_PER_SECOND = 60;
// 240 frames, which is four seconds at 60 frames a second; the countdown follows frames, not time,
// so at 30 it takes eight.
constexpr int COUNTDOWN_FRAMES = 4 * FRAMES_PER_SECOND;

}  // namespace

void NotEnoughCurrencyPopup::OnShowing(const PopupData& inData) {
    currencyId = inData.Get<std::string>(0);
    rewardAmount = inData.Get<int>(6);
    MobileAdsManager& ads = *MobileAdsManager::Instance();
    const bool offersAd = inData.Get<bool>(4) && ads.AreRewardAdsEnabled();
    const bool adIsReady = ads.RewardADGetReady();

    view.titleText->SetText(Localize(inData.Get<std::string>(1)));
    view.messageText->SetText(Localize(offersAd ? inData.Get<std::string>(2) : "NO_AD_TIPS"));
    view.rewardAdButton->SetActive(offersAd && adIsReady);
    view.retryButton->SetActive(!adIsReady);
    view.counter->SetActive(false);
    // Has to come last: ShowNoAds replaces the title set above, and its countdown shows the
    // counter that was just hidden.
    adIsReady ? ShowOffer() : ShowNoAds();
}

void NotEnoughCurrencyPopup::ShowOffer() {
    // Any id other than HINTS gets the auto-notes picture and event.
    const bool isHints = currencyId == CurrencyManager::HINTS;
    view.picture->SetSprite(isHints ? "illustrations/hint" : "illustrations/auto_notes");
    AnalyticsHelper::Event(isHints ? "SHOW_HINTS_NOT_ENOUGH" : "SHOW_AUTO_NOTE_NOT_ENOUGH");
}

void NotEnoughCurrencyPopup::ShowNoAds() {
    const bool isChinese = LocalizationManager::GetInstance().Language() == LocalizationManager::chinese;
    view.picture->SetSprite("illustrations/no_ads");
    view.titleText->SetText(isChinese ? "没有可用广告" : "No Ads");
    StartCountdown();
}

void NotEnoughCurrencyPopup::StartCountdown() {
    // Stops the earlier countdown so that two do not write to the same counter.
    countdown.Stop();
    countdown = StartRoutine(CountDown());
}

Routine NotEnoughCurrencyPopup::CountDown() {
    view.counter->SetActive(true);
    for (int framesLeft = COUNTDOWN_FRAMES; framesLeft > 0; --framesLeft) {
        // Whole division: 240 frames left shows 4, 239 to 180 show 3, and the last 59 show 0.
        view.counterText->SetText(std::to_string(framesLeft / FRAMES_PER_SECOND));
        // The circle fills from 0 to almost 1, with half of it at 120 frames left. Without the
        // cast the division would be whole and the circle would stay empty after the first frame.
        view.counterCircle->SetFillAmount(1 - static_cast<float>(framesLeft) / COUNTDOWN_FRAMES);
        co_await NextFrame();
    }
    view.counter->SetActive(false);
}

void NotEnoughCurrencyPopup::OnRewardAdButtonClick() {
    if (!MobileAdsManager::Instance()->IsInitialized()) {
        view.rewardAdButton->SetActive(false);
        return Log::Error("[NotEnoughCurrencyPopup] The reward button was clicked but there is no ad loaded to show.");
    }
    // RefillByAd keeps its own copy of the id, so the popup can hide before the reward arrives.
    CurrencyManager::Instance()->RefillByAd(currencyId, rewardAmount);
    Hide(false);
}

void NotEnoughCurrencyPopup::OnRetryButtonClick() {
    // A click during the countdown, or with no ad ready, shows the toast and starts the four
    // seconds again.
    if (!countdown.IsRunning() && MobileAdsManager::Instance()->RewardADGetReady()) return OnRewardAdButtonClick();
    Toast::Instance()->ShowToast("Ads not ready.", Toast::ToastType::WarningText);
    StartCountdown();
}

}  // namespace Pellorin
