/*
 * Shows one flower of the book in detail and switches whether it stands at home. `OnShowing`
 * stores the flower, the book and the cell from the input; the two button handlers then change the
 * manager first and repaint the book behind the popup afterwards, because the cells read the home
 * flower's id from the manager.
 */
#include "garden/book/FlowerDescPopup.h"

#include "engine/ui/Text.h"
#include "framework/localization/Localize.h"
#include "garden/FlowerManager.h"
#include "garden/FlowerPot.h"
#include "garden/book/FlowerCollectItem.h"
#include "garden/book/FlowerImgsBooktPopup.h"
#include "services/analytics/AnalyticsHelper.h"

namespace {

constexpr char UNKNOWN[] = "????";

}  // namespace

void FlowerDescPopup::OnShowing(const Pellorin::PopupData& inData) {
    Popup::OnShowing(inData);
    flower = inData.Get<Flower*>(0);
    flowerImgsBooktPopup = inData.Get<FlowerImgsBooktPopup*>(1);
    collectItem = inData.Get<FlowerCollectItem*>(2);
    // With no flower to describe, the popup hides before any of its texts or buttons are touched.
    if (!flower) return Hide(true);

    view.flowerPot->SetFlower(*flower, true);
    view.flowerNameTxt->SetText(flower->GetNameWithColor());
    const bool blossom = flower->IsBlossom();
    const bool atHome = flower->id == FlowerManager::Instance()->ShowFlowerId();
    view.buttons->SetActive(blossom);
    // At most one of the two buttons is active, and neither is for a flower that has not
    // blossomed.
    view.showBtn->SetActive(blossom && !atHome);
    view.hideBtn->SetActive(blossom && atHome);
    blossom ? view.flowerPot->TurnOn() : view.flowerPot->TurnOff();
    view.flowerDescTxt->SetText(blossom ? flower->GetDesc() : Localize("FLOWER_NOT_GROWN"));
    view.flowerLanTxt->SetText(blossom ? flower->GetLanguage() : UNKNOWN);
}

void FlowerDescPopup::ShowAtHome() {
    FlowerManager::Instance()->ShowAtHome(*flower);
    if (flowerImgsBooktPopup && collectItem) flowerImgsBooktPopup->SetFlowerShowAtHome(*collectItem);
    AnalyticsHelper::Event("SET_FLOWER_AT_HOME", "flowerId", std::to_string(flower->id));
    Hide(false);
}

void FlowerDescPopup::HideAtHome() {
    AnalyticsHelper::Event("CANCEL_FLOWER_AT_HOME", "flowerId", std::to_string(flower->id));
    FlowerManager::Instance()->HideAtHome();
    // The book repaints the cell it remembers and then forgets it; repainting the item as well
    // covers a showing without a book.
    if (flowerImgsBooktPopup) flowerImgsBooktPopup->HideFlowerAtHome();
    if (collectItem) collectItem->ReFreshButton();
    Hide(false);
}
