/*
 * Keeps the login offer from showing until collection, and closes at once when there is no offer
 * or its flower is unknown.
 */
#include "garden/tasks/FlowerDailyLoginPopup.h"

#include "engine/ui/Text.h"
#include "garden/FlowerManager.h"
#include "garden/FlowerTaskManager.h"
#include "garden/seeds/FlowerChoiceItem.h"

void FlowerDailyLoginPopup::OnShowing(const Pellorin::PopupData& inData) {
    flowerSeeds = inData.Has(0) ? std::optional(inData.Get<FlowerSeed>(0)) : std::nullopt;
    Flower* flower = flowerSeeds ? FlowerManager::Instance()->GetFlowerInCfg(flowerSeeds->flowerId) : nullptr;
    if (!flower) return Hide(true);

    view.flowerNameAndNum->SetText(fmt::format("{} x{}", flower->GetNameWithColor(), flowerSeeds->collectNum));
    view.flowerChoiceItem->Setup(*flower);
    view.flowerChoiceItem->forceShowFragmentIcon();
}

void FlowerDailyLoginPopup::Collect() {
    // Taking the offer out first makes a second tap return before it can pay again.
    const std::optional<FlowerSeed> offer = std::exchange(flowerSeeds, std::nullopt);
    if (!offer) return;

    FlowerTaskManager::MarkLoginRewardCollected();
    // Needed fragments are added here because the collect popup expects its caller to have done
    // so.
    if (offer->seedNotEnough) FlowerManager::Instance()->AddSeedFragments(offer->collectNum, offer->flowerId);
    Hide(false);
    FlowerManager::ShowSeedCollectPopup(*offer);
}
