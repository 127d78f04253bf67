/*
 * Builds the flower book anew at each showing and handles what its rows and cells report. Rows and
 * cells are made from templates and receive the book itself, through which they ask for rewards
 * and register the cell that bears the home mark. That cell is held in a handle so that the mark
 * can move without rebuilding the list. The reward preview is a single bubble shared by all rows.
 */
#include "garden/book/FlowerImgsBooktPopup.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/widgets/ScrollView.h"
#include "framework/popup/PopupManager.h"
#include "garden/FlowerManager.h"
#include "garden/GardenIds.h"
#include "garden/GardenToast.h"
#include "garden/book/FlowerCollectItem.h"
#include "garden/book/FlowerCollectRewardView.h"
#include "garden/book/FlowerImgsBookItem.h"
#include "garden/records/FlowerLocal.h"
#include "services/analytics/AnalyticsHelper.h"

namespace {

constexpr float FADE_IN_SECONDS = 0.25f;

}  // namespace

void FlowerImgsBooktPopup::OnShowing(const Pellorin::PopupData& inData) {
    Popup::OnShowing(inData);
    FlowerManager& garden = *FlowerManager::Instance();
    view.scrollViewContent->Group().SetAlpha(0);
    Log::Info("flower.flowertype len = {}", FLOWER_TYPE_COUNT);
    view.flowerCollectRewardView->HideRewardView();
    view.scrollViewContent->DestroyChildren();
    view.scrollViewContent->GetInParent<ScrollView>()->ScrollToTop();
    // The old cells have just been destroyed. The cell of the flower at home registers itself
    // again while its row is set up below, so this has to come before the loop.
    showAtHomeFlower = {};

    // Relies on the type values running from 0 without gaps up to the count.
    for (int number = 0; number < FLOWER_TYPE_COUNT; ++number) {
        const auto type = static_cast<FlowerType>(number);
        Instantiate(view.rowTemplate, *view.scrollViewContent)
            .Setup(garden.GetFlowers(type), FlowerLocal::GetFlowerName(type), view.collectTemplate, *this);
    }
    view.countTxt->SetText(
        fmt::format("{}/{}", garden.GetUserFlowers(FlowerState::Blossom).size(), garden.FlowerCount()));
    // The rows are laid out in the frame in which they are made, so the list can fade in at once.
    EnableContentSizeFitter();
}

void FlowerImgsBooktPopup::EnableContentSizeFitter() {
    Tween::Fade(view.scrollViewContent->Group(), 1, FADE_IN_SECONDS);
}

void FlowerImgsBooktPopup::OnUpdate() {
    Node& preview = view.flowerCollectRewardView->GetNode();
    // A press anywhere dismisses the preview, not just one on the bubble.
    if (preview.ActiveSelf() && Engine::Current().GetPointer().WentDown())
        view.flowerCollectRewardView->HideRewardView();
}

void FlowerImgsBooktPopup::ShowRewarDetail(FlowerType flowerType, Node& collectRewardBtn) {
    FlowerManager& garden = *FlowerManager::Instance();
    if (garden.GetRewardGotState(flowerType)) return ShowGardenToast("Already Received.");
    const bool complete = garden.AllFlowerBeBlossomInType(flowerType);
    AnalyticsHelper::Event("CLICK_COLLECT_FLOWER_REWARD", NameOf(flowerType), complete ? "1" : "0");
    // An incomplete type gets the preview alone: nothing is marked as received and the button
    // stays.
    if (!complete) return view.flowerCollectRewardView->ShowReward(flowerType, collectRewardBtn);

    Pellorin::PopupManager::Instance()->Show(GardenIds::COLLECT_ALL_REWARD, Pellorin::PopupData(flowerType));
    // Marked when the reward popup is opened, not when the player picks a payment there, so
    // another call for this type ends at the check above.
    garden.SetRewardGotState(flowerType);
    collectRewardBtn.SetActive(false);
}

void FlowerImgsBooktPopup::SetFlowerShowAtHome(FlowerCollectItem& collectItem) {
    FlowerCollectItem* previous = showAtHomeFlower.Get();
    showAtHomeFlower = collectItem;
    // The old cell loses its mark because its flower's id no longer matches the manager's. The
    // manager must therefore be changed before this is called. Setting the same cell again
    // repaints it once.
    if (previous && previous != &collectItem) previous->ReFreshButton();
    collectItem.ReFreshButton();
}

void FlowerImgsBooktPopup::HideFlowerAtHome() {
    // The manager must have let go of the home flower already, or this would paint the mark again.
    if (FlowerCollectItem* previous = showAtHomeFlower.Get()) previous->ReFreshButton();
    showAtHomeFlower = {};
}
