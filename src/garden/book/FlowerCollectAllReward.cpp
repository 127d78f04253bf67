/*
 * Shows the reward for a flower type, pays it once and closes after its pictures have flown to
 * their places. The player takes it singly or asks for an advertisement, and whichever button
 * comes first sets `hasChosen`, which blocks the other. Both ways of paying end in RewardAnim,
 * which hides the buttons, sends off copies of the pictures and closes the popup. Payment comes
 * before the animation, so the reward does not depend on the flight finishing.
 */
#include "garden/book/FlowerCollectAllReward.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "garden/FlowerManager.h"
#include "garden/book/FlowerCollectRewardView.h"
#include "garden/effects/RewardFlight.h"
#include "garden/records/Amounts.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/tasks/DailyTaskManager.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsHelper.h"

using namespace Pellorin;

namespace {

/// The pictures that the reward view shows: the two items, then the boosters.
std::vector<Node*> AllPictures(const FlowerCollectAllReward::View& view) {
    // The items must come first, since the reward view tells the pictures apart by their place in
    // the list.
    std::vector<Node*> pictures = view.sudokuBoosters;
    pictures.insert(pictures.end(), view.flowerBoosters.begin(), view.flowerBoosters.end());
    return pictures;
}

/// The currency's id is the type's name in lower case.
std::string_view CurrencyOf(const RewardData& items) {
    return items.rewardType == RewardData::RewardType::Hints ? CurrencyManager::HINTS : CurrencyManager::AUTO_NOTES;
}

// Null when no picture in the list is active, meaning that the reward has no such part to animate.
Node* FirstShown(const std::vector<Node*>& pictures) {
    const auto shown = std::ranges::find_if(pictures, &Node::ActiveSelf);
    return shown == pictures.end() ? nullptr : *shown;
}

}  // namespace

void FlowerCollectAllReward::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    flowerType = inData.Get<FlowerType>(0);
    // The same popup can open again for another type, so the choice made last time is cleared.
    hasChosen = false;
    view.rewardAdButton->SetActive(MobileAdsManager::Instance()->AreRewardAdsEnabled());
    view.stage.ShowAmounts();
    // RewardAnim hid these when the popup was last used.
    for (Node* part : {view.stage.giftGo, view.rewardBtn, view.noThxBtn}) part->SetActive(true);
    FlowerCollectRewardView::ShowPictures(FlowerManager::Instance()->GetFlowerReward(flowerType), AllPictures(view),
                                          view.itemNumTxt, view.growValTxt);
}

void FlowerCollectAllReward::OnCollect() {
    // The exchange sets the flag and returns its old value in one step, so a second tap finds true
    // and pays nothing.
    if (!std::exchange(hasChosen, true)) PaySingle();
}

void FlowerCollectAllReward::OnCollect2X() {
    if (std::exchange(hasChosen, true)) return;
    // Pays nothing by itself; the reward is given in OnRewardAdGranted.
    MobileAdsManager::Instance()->ShowRewardAd(Bind(*this, &FlowerCollectAllReward::OnRewardAdClosed),
                                               Bind(*this, &FlowerCollectAllReward::OnRewardAdGranted));
}

void FlowerCollectAllReward::PaySingle() {
    AnalyticsHelper::Event(fmt::format("COLLECT_FLOWER_REWARD_X1_{}", NameOf(flowerType)));
    // Without a reward for the type nothing is paid, but RewardAnim still runs and lets the popup
    // go.
    if (const FlowerReward* reward = FlowerManager::Instance()->GetFlowerReward(flowerType)) {
        CurrencyManager::Instance()->Give(CurrencyOf(reward->rewardData), reward->rewardData.RewardNum);
        FlowerManager::Instance()->AddBooster(reward->flowerRewardData.rewardNum, reward->flowerRewardData.boosterType);
    }
    RewardAnim();
}

void FlowerCollectAllReward::OnRewardAdGranted() {
    DailyTaskManager::Instance()->CompleteWatchADS();
    AnalyticsHelper::Event(fmt::format("COLLECT_FLOWER_REWARD_X2_{}", NameOf(flowerType)));
    if (const FlowerReward* reward = FlowerManager::Instance()->GetFlowerReward(flowerType)) {
        CurrencyManager::Instance()->Give(CurrencyOf(reward->rewardData),
                                          Amounts::Sum(reward->rewardData.RewardNum, reward->rewardData.RewardNum));
        FlowerManager::Instance()->AddGrowVal(
            Amounts::Sum(reward->flowerRewardData.rewardNum, reward->flowerRewardData.rewardNum));
    }
    RewardAnim();
}

void FlowerCollectAllReward::RewardAnim() {
    // With the popup already hidden there is nothing to animate or close, and the reward has been
    // paid by now.
    if (!GetNode().ActiveSelf()) return;
    for (Node* part : {view.stage.giftGo, view.rewardBtn, view.noThxBtn}) part->SetActive(false);
    // Shared by the flights and the case without pictures, so the amounts are brought up to date
    // before the popup hides whichever way it ends.
    const Action close = Guard(*this, [this] {
        view.stage.ShowAmounts();
        Hide(false);
    });
    Node* item = FirstShown(view.sudokuBoosters);
    Node* garden = FirstShown(view.flowerBoosters);
    // Whatever the reward holds, the popup closes once it is paid.
    if (!item && !garden) return close();
    if (item) {
        // The first picture stands for hints, and another one flies to the place for automatic
        // notes.
        Node& target = item == view.sudokuBoosters.front() ? *view.stage.hintAreaImg : *view.stage.autoAreaImg;
        FlyCopy(*item, *view.stage.parentOfAminObjs, target, close);
        // Hidden after the copy is made, so that the picture itself seems to leave.
        item->SetActive(false);
    }
    if (garden) {
        // When both parts fly, the item's flight does the closing and this one gets an empty
        // action, so the popup is hidden once.
        FlyCopy(*garden, *view.stage.parentOfAminObjs, *view.stage.flowerBoosterArea, item ? Action() : close);
        garden->SetActive(false);
    }
}
