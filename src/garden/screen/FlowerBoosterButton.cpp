/*
 * Ties one booster to its button. SetFlowerBooser must find the booster first; FreshButton then
 * chooses what to show, and OnUpdate keeps the countdown moving while NeedUpdate is set. A tap
 * either uses the booster and plays the effect, or offers an ad whose reward ends the cool-down or
 * adds one to the stock.
 */
#include "garden/screen/FlowerBoosterButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/ParticleEffect.h"
#include "framework/Utilities.h"
#include "framework/localization/Localize.h"
#include "garden/FlowerManager.h"
#include "garden/GardenToast.h"
#include "services/ads/AdClientManager.h"
#include "services/analytics/AnalyticsHelper.h"

namespace {

// What a tap met, for analytics.
constexpr std::string_view USED = "0";
constexpr std::string_view COOLING_DOWN = "1";
constexpr std::string_view OUT_OF_STOCK = "2";

}  // namespace

void FlowerBoosterButton::SetFlowerBooser() {
    flowerBooster = FlowerManager::Instance()->GetBooster(view.boosterType);
    if (!flowerBooster) return Log::Info("boosterType {} is null", NameOf(view.boosterType));
    FreshButton();
}

void FlowerBoosterButton::FreshButton() {
    if (!flowerBooster) return;
    // The cool-down outranks the rest: while it runs, the free mark, the stock and the ad icon are
    // all hidden, even if uses remain.
    NeedUpdate = flowerBooster->IsCoolingDown();
    view.CDTimeTxt->SetActive(NeedUpdate);
    view.CDMask->SetActive(NeedUpdate);
    view.FreeIco->SetActive(!NeedUpdate && flowerBooster->beFree);
    view.HasNum->SetActive(!NeedUpdate && !flowerBooster->beFree);
    view.HasNum->SetText(fmt::format("x{}", flowerBooster->hasNum));
    view.adIcon->SetActive(!NeedUpdate && !flowerBooster->HasUses());
    if (NeedUpdate) ShowCoolDown();
}

void FlowerBoosterButton::OnUpdate() {
    if (!NeedUpdate || !GetNode().IsVisible()) return;
    // At the end of the cool-down FreshButton clears NeedUpdate, so the countdown stops itself and
    // the stock comes back.
    flowerBooster->IsCoolingDown() ? ShowCoolDown() : FreshButton();
}

void FlowerBoosterButton::ShowCoolDown() {
    const auto left = static_cast<double>(flowerBooster->GetLeftCD());
    view.CDTimeTxt->SetText(Pellorin::Utilities::FormatDateTimer(left, false));
    // With 30 of 120 seconds left the mask covers 0.25 of the icon. The clamp matters when the
    // clock is set back and more than the full cool-down seems to remain.
    view.CDMask->SetFillAmount(Clamp01(static_cast<float>(left / flowerBooster->GetMaxCD())));
}

void FlowerBoosterButton::OnClickBooster() {
    FlowerManager& garden = *FlowerManager::Instance();
    // A flower that is about to blossom has no use for more.
    if (!flowerBooster || !garden.GrowingFlower() || garden.GrowingFlower()->IsFullyGrown()) return;

    // Read once, so that the report and the ad's reward agree. A booster that is both cooling down
    // and out of stock counts as cooling down: the ad ends the wait but adds no use.
    const bool coolingDown = flowerBooster->IsCoolingDown();
    if (coolingDown || !flowerBooster->HasUses()) {
        Report(coolingDown ? COOLING_DOWN : OUT_OF_STOCK);
        return RefillByAd(coolingDown);
    }
    Report(USED);
    garden.UseBooster(view.boosterType);
    garden.CallBtnChange();
    PlayParticle();
}

void FlowerBoosterButton::Report(std::string_view outcome) const {
    AnalyticsHelper::Event("CLICK_BOOSTER_BTN", NameOf(view.boosterType), outcome);
}

void FlowerBoosterButton::RefillByAd(bool endsCoolDown) {
    AdClientManager* ads = AdClientManager::Instance();
    if (!ads || !ads->GetRewardAdReady()) return ShowGardenToast(Localize("NO_AD_TIPS"));

    // The reward comes after the tap, so endsCoolDown is captured by value and still tells which
    // refill was promised.
    const auto refill = [this, endsCoolDown] {
        endsCoolDown ? flowerBooster->FreshCD() : flowerBooster->AddBooster(1);
        FreshButton();
    };
    ads->ShowReward(Guard(*this, refill), {});
}

void FlowerBoosterButton::PlayParticle() {
    view.particle->SetActive(true);
    view.particle->Play();
}

void FlowerBoosterButton::ParticleEnd() {
    view.particle->SetActive(false);
    FlowerManager::Instance()->CallStateChange();
}
