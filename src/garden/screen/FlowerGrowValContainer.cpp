/*
 * Draws the growth pool as a liquid level, a figure and a countdown, and passes taps on to the
 * manager. It keeps no pool value of its own, so the caller has to hand in the current one after
 * each change.
 */
#include "garden/screen/FlowerGrowValContainer.h"

#include "engine/ui/Text.h"
#include "engine/widgets/ParticleEffect.h"
#include "framework/Utilities.h"
#include "framework/localization/Localize.h"
#include "garden/FlowerManager.h"
#include "garden/effects/LiquidFill.h"

namespace {

// 60 + 100 = 160, the full mark for the level, the figure and the countdown alike.
constexpr int POOL_CAP = FlowerConst::GetRealMaxGrowVal();

}  // namespace

void FlowerGrowValContainer::ShowPool(int grow) {
    // The cast keeps the fraction: 80 of 160 gives 0.5, where integer division would give 0.
    UpdateContainerContent(static_cast<float>(grow) / POOL_CAP);
    UpdateGrawVal(grow);
    view.leftTimeTxt->GetNode().Parent()->SetActive(grow < POOL_CAP);
}

void FlowerGrowValContainer::UpdateContainerContent(float amont) {
    view.content->SetFillAmount(amont);
}

void FlowerGrowValContainer::UpdateGrawVal(int grow) {
    view.grawValTxt->SetText(fmt::format("{}/{}", grow, POOL_CAP));
}

void FlowerGrowValContainer::ContainerUpdate(std::int64_t leftTime) {
    if (leftTime < 0 || !GetNode().IsVisible()) return;
    const std::string timer = Pellorin::Utilities::FormatDateTimer(static_cast<double>(leftTime), false);
    view.leftTimeTxt->SetText(Localize("GET_FREE_BOOSTER_TIME", timer));
}

void FlowerGrowValContainer::PlayParticleAnim(int growInc) {
    view.particle->SetRate(static_cast<float>(growInc));
    view.particle->SetActive(true);
    view.particle->Play();
}

void FlowerGrowValContainer::OnClickEvent() {
    FlowerManager::Instance()->ClickDayFreeBooster();
}
