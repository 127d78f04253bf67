/*
 * Lets the player take a reward once or watch an ad for three, then pays it and flies its picture
 * to the matching amount. Both choices end in Pay, and the end of the flight refreshes the amounts
 * and hides the popup.
 */
#include "progression/tasks/DaiyTaskRewardPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Edition.h"
#include "framework/localization/Localize.h"
#include "framework/tween/UIAnimation.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/tasks/DailyTaskManager.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsHelper.h"

using namespace Pellorin;

namespace {

constexpr int AD_REWARD = 3;
constexpr float FLIGHT_DELAY = 0.25f;
constexpr float FLIGHT_TIME = 0.45f;
constexpr float SHRINK_TIME = 0.2f;

UIAnimation& PlayDelayed(UIAnimation& animation) {
    animation.startDelay = FLIGHT_DELAY;
    animation.Play();
    return animation;
}

}  // namespace

void DaiyTaskRewardPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    // The currency's id decides the picture, the label, the landing place and what Pay credits.
    rewardType = inData.Get<std::string>(0);
    hasChosen = false;
    AnalyticsHelper::Event(fmt::format("COMPLETED_TASK_{}", DailyTaskManager::Instance()->TodayCompleteNum()));

    view.rewardAdButton->SetActive(MobileAdsManager::Instance()->AreRewardAdsEnabled());
    view.giftImg->SetSprite(PaysHints() ? view.hintSprite : view.autoNoteSprite);
    view.freeHintsTxt->SetText(Localize(PaysHints() ? "HINTS" : "AUTO_NOTES"));
    view.autoAreaImg->SetActive(!IsKillerEdition());
    // This node only lends its place, size and parent to the flying copy, so it is never shown
    // itself.
    view.rtImg->SetActive(false);
    ShowAmounts();
    ShowChoice(true);
}

void DaiyTaskRewardPopup::OnHiding() {
    Popup::OnHiding();
    // Removes a copy still in flight or already landed, so that none is left at the next showing.
    if (flyingReward) flyingReward->Destroy();
}

bool DaiyTaskRewardPopup::PaysHints() const {
    return rewardType == CurrencyManager::HINTS;
}

void DaiyTaskRewardPopup::ShowAmounts() {
    const CurrencyManager& currencies = *CurrencyManager::Instance();
    view.hintsNum->SetText(std::to_string(currencies.GetAmount(CurrencyManager::HINTS)));
    view.autoNoteNum->SetText(std::to_string(currencies.GetAmount(CurrencyManager::AUTO_NOTES)));
}

void DaiyTaskRewardPopup::ShowChoice(bool shown) {
    for (Node* part : {view.rewardBtn, view.noThxBtn, view.hintLightImg}) part->SetActive(shown);
}

void DaiyTaskRewardPopup::Collect() {
    if (!std::exchange(hasChosen, true)) PaySingle();
}

void DaiyTaskRewardPopup::Collectx3() {
    // The flag is set before the ad starts, so a tap on the single reward meanwhile does nothing.
    // The callbacks go straight to the paying methods, since Collect would now refuse.
    if (std::exchange(hasChosen, true)) return;
    AnalyticsHelper::Event("CLICK_TASK_REWARD_X3_AT_3_" + rewardType);
    MobileAdsManager::Instance()->ShowRewardAd(Bind(*this, &DaiyTaskRewardPopup::PaySingle),
                                               Bind(*this, &DaiyTaskRewardPopup::PayTriple));
}

void DaiyTaskRewardPopup::PaySingle() {
    AnalyticsHelper::Event("COLLECT_TASK_1_REWARD_X1_" + rewardType);
    Pay(1);
}

void DaiyTaskRewardPopup::PayTriple() {
    DailyTaskManager::Instance()->CompleteWatchADS();
    AnalyticsHelper::Event("COLLECT_TASK_3_REWARD_X3");
    Pay(AD_REWARD);
}

void DaiyTaskRewardPopup::Pay(int amount) {
    // The currency is given before the animation, so the payment does not depend on the flight. A
    // popup that is no longer active skips the flight.
    CurrencyManager::Instance()->Give(rewardType, amount);
    if (GetNode().ActiveSelf()) FlyIn();
}

void DaiyTaskRewardPopup::FlyIn() {
    ShowChoice(false);
    Node& reward = view.rtImg->Parent()->AddChild("flying_reward");
    reward.Place(Anchor::Center, view.rtImg->Position(), view.rtImg->Size());
    reward.Add<Image>(Picture{.sprite = view.giftImg->GetSprite()});
    flyingReward = reward;

    // For hints, the layout's area at (-160, 230) plus the offset (-88, 10) gives (-248, 240).
    const Vec2 target = (PaysHints() ? view.hintAreaImg : view.autoAreaImg)->Position() + LANDING_OFFSET;
    PlayDelayed(UIAnimation::ScaleX(reward, 1, LANDED_SCALE, SHRINK_TIME));
    PlayDelayed(UIAnimation::ScaleY(reward, 1, LANDED_SCALE, SHRINK_TIME));
    PlayDelayed(UIAnimation::PositionY(reward, target.y, FLIGHT_TIME));
    // Movement ends 0.25 + 0.45 = 0.7 seconds after the start, later than the shrinking at 0.45,
    // so the closing step hangs on a movement. Until then the old amounts stay on screen.
    PlayDelayed(UIAnimation::PositionX(reward, target.x, FLIGHT_TIME)).OnAnimationFinished =
        Guard(*this, [this](Node&) {
            ShowAmounts();
            Hide(false);
        });
}
