/*
 * Fills a scroll list with an item for each seed that FlowerManager reports, and keeps one of them
 * selected with its details on show. OnShowing rebuilds the list and selects the first item
 * through OnClickFlower, the same path a tap takes, so the flower and its item change together.
 * OnPlanting then acts on that selection. While the popup is open, OnUpdate renews the countdown
 * and asks the garden for a new seed once the time has run out.
 */
#include "garden/seeds/FlowerSeedSelectPopup.h"

#include <algorithm>
#include <deque>

#include "engine/ui/Text.h"
#include "engine/widgets/ScrollView.h"
#include "framework/Utilities.h"
#include "framework/kit/Texts.h"
#include "framework/localization/Localize.h"
#include "framework/popup/PopupManager.h"
#include "garden/FlowerManager.h"
#include "garden/GardenIds.h"
#include "garden/GardenToast.h"
#include "garden/seeds/FlowerChoiceItem.h"

using namespace Pellorin;

void FlowerSeedSelectPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    selectFlower = nullptr;
    // Must be cleared before the content is destroyed: OnClickFlower calls the old item to
    // unselect it, and that item is about to go.
    selecteItem = nullptr;
    for (Node* part : {view.seedIntro, view.plantBtn, view.getFragmentsBtn}) part->SetActive(false);
    view.noSeedState->SetActive(false);
    view.scrollViewContent->DestroyChildren();
    view.scrollViewContent->GetInParent<ScrollView>()->ScrollToTop();

    // Those ready to plant come first, the one unlocked last at the top.
    const FlowerList flowers = FlowerManager::Instance()->GetSeedList();
    std::deque<Flower*> shown;
    // Pushing to the front reverses the ready seeds, while the others keep their order: A ready, B
    // not, C ready comes out as C, A, B.
    for (Flower* flower : flowers) flower->IsSeed() ? shown.push_front(flower) : shown.push_back(flower);
    for (Flower* flower : shown) {
        FlowerChoiceItem& item = Instantiate(view.itemTemplate, *view.scrollViewContent);
        item.Setup(*flower, Bind(*this, &FlowerSeedSelectPopup::OnClickFlower));
        // True for the first item only, because OnClickFlower sets selecteItem.
        if (!selecteItem) OnClickFlower(*flower, item);
    }
    // Captures the answer, not the list, which is a local and gone by the time the delayed call
    // runs.
    Invoke(TIPS_DELAY, [this, empty = flowers.empty()] {
        view.noSeedState->SetActive(empty);
        if (empty) SetNoSeedTips();
    });
    OnUpdate();
}

void FlowerSeedSelectPopup::OnClickFlower(Flower& flower, FlowerChoiceItem& item) {
    if (selecteItem) selecteItem->SelectFlower(false);
    selectFlower = &flower;
    selecteItem = &item;
    item.SelectFlower(true);
    view.seedIntro->SetActive(true);
    view.flowerNameTxt->SetText(flower.GetNameWithColor());
    view.flowerLanTxt->SetText(flower.GetLanguage());
    view.plantBtn->SetActive(flower.IsSeed());
    view.getFragmentsBtn->SetActive(!flower.IsSeed());

    FlowerManager& garden = *FlowerManager::Instance();
    // With its fragments complete, a flower shows how many of its type are in blossom, such as
    // 2/5; until then it shows its own fragments.
    if (flower.GetFragmentsNum() >= FlowerConst::FLOWER_SEED) {
        const FlowerList type = garden.GetFlowers(flower.type);
        view.flowerProgressTxt->SetText(fmt::format("{}{}/{}", Localize("CURRENT_DAILY_TASK_PROGRESS"),
                                                    std::ranges::count_if(type, &Flower::IsBlossom), type.size()));
    } else {
        view.flowerProgressTxt->SetText(fmt::format("{}{}/{}", Localize("CURRENT_FRAGMENT_PROGRESS"),
                                                    flower.GetFragmentsNum(), FlowerConst::FLOWER_SEED));
    }
}

void FlowerSeedSelectPopup::OnPlanting() {
    if (!selectFlower) return ShowGardenToast(Localize("SELECT_FLOWER_TO_PLANT"));
    FlowerManager& garden = *FlowerManager::Instance();
    garden.PlantingFlower(*selectFlower);
    // Planting reports nothing here, so the garden's current flower tells whether it worked;
    // otherwise the popup stays open.
    if (garden.CurFlower() == selectFlower) Hide(false);
}

void FlowerSeedSelectPopup::onCollect() {
    Hide(false);
    PopupManager::Instance()->Show(GardenIds::TASKS);
}

void FlowerSeedSelectPopup::OnUpdate() {
    const double left = static_cast<double>(Utilities::TodayLeftTime());
    view.nextFreeTime->SetText(Localize("GET_NEW_SEED_TIME", Utilities::FormatDateTimer(left, true)));
    FlowerManager& garden = *FlowerManager::Instance();
    if (garden.GetLeftTime() <= 0) garden.CheckCanGetNewSeed();
}

void FlowerSeedSelectPopup::SetNoSeedTips() {
    const auto blossoms = std::ssize(FlowerManager::Instance()->GetUserFlowers(FlowerState::Blossom));
    // Finds the first step that needs more blossoms than there are, which relies on the steps
    // being in ascending order. With steps at 2 and 5, say, 2 blossoms pass the first and the tip
    // asks for 3 more.
    const auto next =
        std::ranges::upper_bound(FlowerCollection::UNLOCK_STEPS, blossoms, {}, &FlowerCollection::UnlockStep::blossoms);
    if (next == FlowerCollection::UNLOCK_STEPS.end()) return kit::SetKey(*view.noSeedTips, "ALL_SEEDS_PLANTED");
    kit::SetKey(*view.noSeedTips, "NO_SEED_TO_PLANT", next->blossoms - blossoms);
}
