/*
 * Settles the payment for one item at a time. SetPrice chooses the item, and the buttons then
 * follow the price type and the coins owned. A coin purchase spends at once, while both ad buttons
 * go through AskForReward, which notes the wanted reward in `pending` until an ad callback clears
 * it. Both ways of paying end in PurchaseComplete.
 */
#include "bricks/select/MonetizeButton.h"

#include "bricks/select/PriceLabel.h"
#include "bricks/state/UserProgress.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "platform/Log.h"
#include "services/ads/AdClientManager.h"

namespace Pellorin::Bricks {

void MonetizeButton::OnCreate() {
    if (view.buy) view.buy->onClick.Subscribe(*this, &MonetizeButton::OnBuyClick);
    if (view.watchAds) view.watchAds->onClick.Subscribe(*this, &MonetizeButton::OnWatchAdsClick);
    if (view.getCoins) view.getCoins->onClick.Subscribe(*this, &MonetizeButton::OnGetCoinsClick);
}

void MonetizeButton::SetPrice(std::string newItem, Price newPrice) {
    item = std::move(newItem);
    price = newPrice;
    if (view.priceLabel) view.priceLabel->SetPrice(item, price);
    UpdateButtons();
    // Ads watched earlier may already cover the price, and a free item is complete at once, as
    // progress 0 reaches value 0. A listener has to be subscribed before this call to hear of it.
    if (PurchaseProgress() >= price.value) PurchaseComplete.Raise();
}

int MonetizeButton::PurchaseProgress() const {
    return UserProgress::Current().GetItemPurchaseProgress(item);
}

void MonetizeButton::SetPurchaseProgress(int value) {
    UserProgress::Current().SetItemPurchaseProgress(item, value);
}

void MonetizeButton::UpdateButtons() {
    for (Button* button : {view.buy, view.getCoins, view.watchAds}) {
        if (button) button->SetActive(false);
    }
    if (view.loading) view.loading->SetActive(false);
    if (price.type == PriceType::Ads) {
        if (view.watchAds) view.watchAds->SetActive(true);
        return;
    }
    // With a price of 100 and 80 coins, Get Coins shows; one ad adds 25, and the 105 coins bring
    // up Buy instead.
    const bool enough = UserProgress::Current().Coins() >= price.value;
    if (view.buy) view.buy->SetActive(enough);
    if (view.getCoins) view.getCoins->SetActive(!enough);
}

void MonetizeButton::OnBuyClick() {
    UserProgress& progress = UserProgress::Current();
    if (progress.Coins() < price.value) return;
    progress.SetCoins(progress.Coins() - price.value);
    PurchaseComplete.Raise();
}

void MonetizeButton::OnWatchAdsClick() {
    AskForReward(Pending::WatchAds);
}

void MonetizeButton::OnGetCoinsClick() {
    AskForReward(Pending::GetCoins);
}

void MonetizeButton::AskForReward(Pending reward) {
    // Set before the ad is requested, because OnRewardFinished learns from this field alone which
    // reward to pay.
    pending = reward;
    AdClientManager* ads = AdClientManager::Instance();
    if (!ads) {
        OnCloseReward();
        return;
    }
    ads->ShowReward(Bind(*this, &MonetizeButton::OnRewardFinished), Bind(*this, &MonetizeButton::OnCloseReward));
}

void MonetizeButton::OnRewardFinished() {
    // Taking and clearing the value in one step pays a reward once: a second call, or one after
    // OnCloseReward, finds None and changes nothing.
    const Pending reward = std::exchange(pending, Pending::None);
    if (reward == Pending::None) return;
    if (reward == Pending::WatchAds) {
        SetPurchaseProgress(PurchaseProgress() + 1);
        if (PurchaseProgress() >= price.value) PurchaseComplete.Raise();
    } else {
        UserProgress& progress = UserProgress::Current();
        progress.SetCoins(progress.Coins() + AdsReward);
    }
    UpdateButtons();
}

void MonetizeButton::OnCloseReward() {
    pending = Pending::None;
}

void MonetizeButton::OnAdsError(const std::string& message) {
    Log::Error("{}", message);
}

}  // namespace Pellorin::Bricks
