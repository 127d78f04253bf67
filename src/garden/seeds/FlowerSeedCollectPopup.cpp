/*
 * Presents a fragment reward in two forms. A seed that still needs fragments shows its name and
 * may offer an ad for one more; a duplicate turns into growth points. OnShowing resets the popup
 * and schedules the matching reveal, which brings up the collect button. Collecting then sends a
 * copy of the reward flying and hides the popup.
 */
#include "garden/seeds/FlowerSeedCollectPopup.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garden/FlowerManager.h"
#include "garden/GardenSprites.h"
#include "garden/seeds/FlowerFragmentsItem.h"
#include "progression/tasks/DailyTaskManager.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsHelper.h"

using namespace Pellorin;

namespace {

constexpr float SWELL_SCALE = 1.2f;
constexpr float SWELL_SECONDS = 0.15f;
constexpr float VANISH_SECONDS = 0.25f;

// Three duplicate fragments are worth 3 * 5 = 15 growth points.
int GrowthOf(int fragments) {
    return fragments * FlowerConst::EXCHANGE_GROW_VAL_FATOR;
}

}  // namespace

void FlowerSeedCollectPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    // The caller must pass the flower's id, the number of fragments and the needed flag in this
    // order.
    flowerId = inData.Get<int>(0);
    rewardNum = inData.Get<int>(1);
    seedNotEnough = inData.Get<bool>(2);
    hasChosen = false;

    view.flowerFragmentsItem->GetNode().SetScale(1);
    view.growValIcon->SetScale(0);
    view.duplicateTxt->SetActive(false);
    view.rewardNumTxt->SetText(fmt::format("x{}", rewardNum));
    view.flowerFragmentsItem->SetFlower(flowerId);
    view.adButton->SetActive(false);
    // Also serves as the record that the reveal has not run yet, which OnHiding and OnBackKey rely
    // on.
    view.collectButton->SetActive(false);
    if (seedNotEnough) {
        Invoke(NEEDED_DELAY, [this] { InvokeDelayCallNotEnough(); });
    } else {
        Invoke(DUPLICATE_DELAY, [this] { InvokeDalyCallEnough(); });
    }
}

// InvokeDalyCallEnough pays the growth and shows the collect button together, so a hidden button
// means that a duplicate is still unpaid. Testing it here keeps the payment to one.
void FlowerSeedCollectPopup::OnHiding() {
    Popup::OnHiding();
    // A duplicate always pays its growth, even when the popup goes before it could show it.
    if (!seedNotEnough && !view.collectButton->ActiveSelf()) FlowerManager::Instance()->AddGrowVal(GrowthOf(rewardNum));
    CancelInvokes();
}

void FlowerSeedCollectPopup::OnBackKey() {
    // Back does nothing until the reveal, then counts as a plain collect.
    if (view.collectButton->ActiveSelf()) Collect();
}

void FlowerSeedCollectPopup::InvokeDelayCallNotEnough() {
    const Flower* flower = FlowerManager::Instance()->GetFlowerInCfg(flowerId);
    view.rewardNumTxt->SetText(fmt::format("{} x{}", flower ? flower->GetNameWithColor() : "", rewardNum));
    view.adButton->SetActive(MobileAdsManager::Instance()->AreRewardAdsEnabled());
    view.collectButton->SetActive(true);
}

void FlowerSeedCollectPopup::InvokeDalyCallEnough() {
    // Paid before the animation starts, so closing the popup halfway loses nothing.
    FlowerManager::Instance()->AddGrowVal(GrowthOf(rewardNum));
    view.collectButton->SetActive(true);
    Node& fragment = view.flowerFragmentsItem->GetNode();
    Tween::Scale(fragment, SWELL_SCALE, SWELL_SECONDS);
    // The packet swells for 0.15 seconds, then shrinks to nothing by 0.4; the growth icon and its
    // figure follow in turn.
    Tween::Scale(fragment, 0, VANISH_SECONDS)
        .SetDelay(SWELL_SECONDS)
        .SetEase(Ease::InBack)
        .OnComplete(Guard(*this, [this] {
            view.duplicateTxt->SetActive(true);
            Tween::Scale(*view.growValIcon, 1, SWELL_SECONDS).OnComplete(Guard(*this, [this] {
                view.rewardNumTxt->SetText(std::to_string(GrowthOf(rewardNum)));
            }));
        }));
}

void FlowerSeedCollectPopup::Collect() {
    // Both buttons share hasChosen, so the first tap wins and a double tap cannot collect twice.
    if (!std::exchange(hasChosen, true)) PlainCollect();
}

// Leaves hasChosen unchecked, because Collectx3 has already set it when it passes this method as
// an ad callback.
void FlowerSeedCollectPopup::PlainCollect() {
    AnalyticsHelper::Event("COLLECT_FLOWER_TASK_1_REWARD");
    RewardAnim();
    Hide(false);
}

void FlowerSeedCollectPopup::Collectx3() {
    if (std::exchange(hasChosen, true)) return;
    AnalyticsHelper::Event("CLICK_FLOWER_TASK_REWARD_+1");
    MobileAdsManager::Instance()->ShowRewardAd(Bind(*this, &FlowerSeedCollectPopup::PlainCollect),
                                               Bind(*this, &FlowerSeedCollectPopup::OnRewardAdGranted));
}

void FlowerSeedCollectPopup::OnRewardAdGranted() {
    DailyTaskManager::Instance()->CompleteWatchADS();
    AnalyticsHelper::Event("COLLECT_FLOWER_TASK_REWARD_+1");
    // The ad adds one fragment, whatever rewardNum is.
    FlowerManager::Instance()->AddSeedFragments(1, flowerId);
    // Must come before Hide, since RewardAnim gives up once the popup's node is inactive.
    RewardAnim();
    Hide(false);
}

void FlowerSeedCollectPopup::RewardAnim() {
    if (!GetNode().ActiveSelf()) return;
    FlowerManager& garden = *FlowerManager::Instance();
    // A duplicate's packet has shrunk to nothing by now, so the flight starts from the growth icon
    // instead.
    const Node& from = seedNotEnough ? view.flowerFragmentsItem->GetNode() : *view.growValIcon;
    Node& copy = GetNode().AddChild("flying_reward");
    copy.Add<Image>(Picture{.sprite = seedNotEnough ? Sprite(GardenSprites::FRAGMENT) : Sprite(GardenSprites::GROWTH)});
    copy.IgnoreLayout().Place(Anchor::Center, {}, from.Size() * (seedNotEnough ? 0.6f : 1));
    const Vec2 position = from.CanvasRect().Center();
    seedNotEnough ? garden.PlayFragmentsAnim(copy, position) : garden.PlayGrowAnim(copy, position);
}
