/*
 * Pays the daily gift once a day and flies its icons to where the prizes belong. Either button
 * leads to `Collect`, directly or after an ad, which pays first and animates afterwards, so the
 * payment does not depend on the animation. The stored day and year answer `HasCollected`, while
 * `hasChosen` keeps one showing from paying twice.
 */
#include "garden/gift/DailyGiftPopup.h"

#include "engine/ui/Text.h"
#include "framework/localization/Localize.h"
#include "garden/FlowerManager.h"
#include "garden/GardenToast.h"
#include "garden/effects/RewardFlight.h"
#include "platform/Platform.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/tasks/DailyTaskManager.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsHelper.h"

using namespace Pellorin;

namespace {

// The day number repeats every year, so it counts only together with the stored year.
constexpr std::string_view DAY_KEY = "collectDay";
constexpr std::string_view YEAR_KEY = "collectYear";
constexpr float FLIGHT_SCALE = 1.1f;

}  // namespace

bool DailyGiftPopup::HasCollected() {
    const auto today = Machine().clock.Today();
    const platform::Preferences& preferences = Machine().preferences;
    // With no year stored, the default equals this year, and the day alone decides.
    if (preferences.GetInt(YEAR_KEY, today.year) != today.year) return false;
    // On day 60 a stored 60 means collected and a stored 59 does not. A later day, left by a clock
    // since turned back within the year, also counts as collected.
    return preferences.GetInt(DAY_KEY) >= today.DayOfYear();
}

void DailyGiftPopup::CollectReward() {
    const auto today = Machine().clock.Today();
    // The date is stored before anything is given, so whatever the payments set off already finds
    // the gift collected.
    Machine().preferences.SetInt(DAY_KEY, today.DayOfYear());
    Machine().preferences.SetInt(YEAR_KEY, today.year);
    AnalyticsHelper::Event("COLLECT_DAILY_GIFT");

    CurrencyManager& currencies = *CurrencyManager::Instance();
    currencies.Give(CurrencyManager::AUTO_NOTES, ITEMS);
    currencies.Give(CurrencyManager::HINTS, ITEMS);
    FlowerManager& garden = *FlowerManager::Instance();
    garden.AddGrowVal(GROWTH);
    // The manager chooses the seed. When it has none to offer, the rest of the gift is still paid
    // and a toast explains the absence of fragments.
    if (const std::optional<FlowerSeed> offer = garden.GetSeedFragments(FRAGMENTS)) {
        garden.AddSeedFragments(offer->collectNum, offer->flowerId);
    } else {
        ShowGardenToast(Localize("NO_UNLOCK_SEED"));
    }
}

void DailyGiftPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    hasChosen = false;
    // `FlyIn` hides the icons and buttons, so a new showing has to turn them on again.
    for (Node* icon : view.sudokuBoosters) icon->SetActive(true);
    for (Node* icon : view.flowerBoosters) icon->SetActive(true);
    view.rewardAdButton->SetActive(MobileAdsManager::Instance()->AreRewardAdsEnabled());
    view.stage.ShowAmounts();
    for (Node* part : {view.stage.giftGo, view.rewardBtn, view.noThxBtn}) part->SetActive(true);
}

void DailyGiftPopup::OnCollect() {
    // `exchange` returns the old value: the first tap gets false and pays, while a later tap on
    // either button gets true and is ignored.
    if (!std::exchange(hasChosen, true)) Collect(false);
}

void DailyGiftPopup::OnCollectWithAd() {
    if (std::exchange(hasChosen, true)) return;
    AnalyticsHelper::Event("CLICK_DAILY_GIFT_AD");
    // The first callback pays the plain gift, so choosing the ad does not cost the player the gift
    // when no reward is granted. The second also completes the watch task and adds a hint. `Guard`
    // ties both to the popup, which may be gone by the time the ad ends.
    MobileAdsManager::Instance()->ShowRewardAd(Guard(*this, [this] { Collect(false); }), Guard(*this, [this] {
                                                   DailyTaskManager::Instance()->CompleteWatchADS();
                                                   Collect(true);
                                               }));
}

void DailyGiftPopup::Collect(bool extraHint) {
    CollectReward();
    if (extraHint) CurrencyManager::Instance()->Give(CurrencyManager::HINTS, 1);
    // If the popup was hidden in the meantime, the gift is paid without the animation.
    if (GetNode().ActiveSelf()) FlyIn();
}

void DailyGiftPopup::FlyIn() {
    for (Node* part : {view.rewardBtn, view.noThxBtn, view.stage.giftGo, view.rewardAdButton}) part->SetActive(false);
    // Passed to all four flights, which start together and last equally long, so the popup closes
    // as the prizes land.
    const Action close = Guard(*this, [this] { Hide(false); });
    // The auto-notes come first here and the hints second, the reverse of the order in
    // `FlowerCollectAllReward`.
    const std::array<std::pair<Node*, Node*>, 4> flights{{{view.sudokuBoosters.at(0), view.stage.autoAreaImg},
                                                          {view.sudokuBoosters.at(1), view.stage.hintAreaImg},
                                                          {view.flowerBoosters.at(0), view.stage.flowerBoosterArea},
                                                          {view.flowerBoosters.at(1), view.stage.flowerBoosterArea}}};
    for (const auto& [icon, target] : flights) {
        FlyCopy(*icon, *view.stage.parentOfAminObjs, *target, close, FLIGHT_SCALE);
        // Hidden only after the copy has taken its place, size and sprite from the icon.
        icon->SetActive(false);
    }
}
