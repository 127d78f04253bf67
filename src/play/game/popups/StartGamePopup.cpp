/*
 * Offers hints for an ad, at most once for a given day of the year, and animates the reward. A
 * granted ad swaps the offer for a picture that flies to the hint counter; the counter is
 * refreshed and the popup closed when it lands.
 */
#include "play/game/popups/StartGamePopup.h"

#include "engine/ui/Text.h"
#include "framework/tween/UIAnimation.h"
#include "platform/Platform.h"
#include "progression/currency/CurrencyManager.h"
#include "services/analytics/AnalyticsHelper.h"

using namespace Pellorin;

namespace {

constexpr char LAST_OFFER_DAY[] = "DailyTaskRewardDay";
/// From the counter's centre to its icon.
constexpr Vec2 LANDING_OFFSET{-88, 10};
constexpr float FLIGHT_DELAY = 0.25f;
constexpr float FLIGHT_SECONDS = 0.45f;
constexpr float SHRINK_SECONDS = 0.2f;

UIAnimation& PlayDelayed(UIAnimation& animation) {
    animation.startDelay = FLIGHT_DELAY;
    animation.Play();
    return animation;
}

}  // namespace

void StartGamePopup::OnShowing(const PopupData&) {
    const int today = Machine().clock.Today().DayOfYear();
    if (Machine().preferences.GetInt(LAST_OFFER_DAY) == today) return Hide(false);
    // The day is stored on showing, so declining the offer uses it up too.
    Machine().preferences.SetInt(LAST_OFFER_DAY, today);
    ShowStartStatus(true);
    ShowHintCount();
    AnalyticsHelper::Event("SHOW_START_HINTS_REWARD");
}

void StartGamePopup::OnRewardAdButtonClick() {
    AnalyticsHelper::Event("CLICK_SHOW_START_HINTS_REWARD");
    if (CanPlayAd()) PlayAd("GET_SHOW_START_HINTS_REWARD");
}

void StartGamePopup::OnRewardAdGranted() {
    ShowStartStatus(false);
    Node& picture = *view.rtImg;
    // With the counter at (300, 500) the picture lands at (212, 510).
    const Vec2 landing = view.hintAreaImg->Position() + LANDING_OFFSET;
    PlayDelayed(UIAnimation::ScaleX(picture, 1, 0.5f, SHRINK_SECONDS));
    PlayDelayed(UIAnimation::ScaleY(picture, 1, 0.5f, SHRINK_SECONDS));
    PlayDelayed(UIAnimation::PositionY(picture, 0, landing.y, FLIGHT_SECONDS));
    // The flight ends last, at 0.25 + 0.45 = 0.7 s, against 0.45 s for the shrinking, so the
    // closing step hangs on it.
    PlayDelayed(UIAnimation::PositionX(picture, 0, landing.x, FLIGHT_SECONDS)).OnAnimationFinished = [this](Node&) {
        ShowHintCount();
        Hide(false);
    };
}

void StartGamePopup::ShowStartStatus(bool atStart) {
    ShowOffer(atStart);
    view.hintLightImg->SetActive(atStart);
    // Leftover animations must go before the reset, or they could move the picture again.
    UIAnimation::DestroyAllAnimations(*view.rtImg);
    view.rtImg->SetPosition({}).SetScale(1).SetActive(!atStart);
}

void StartGamePopup::ShowHintCount() {
    view.hintNumTxt->SetText(std::to_string(CurrencyManager::Instance()->GetAmount(CurrencyManager::HINTS)));
}
