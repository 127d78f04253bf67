/*
 * Fills one tile of the home list from a flower and makes its button a toggle. A tap changes the
 * choice in FlowerManager, then has the list refresh its items, so that the tile which lost its
 * place updates as well.
 */
#include "garden/home/FlowerCollectItemAtHome.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kit/Look.h"
#include "framework/localization/Localize.h"
#include "garden/FlowerManager.h"
#include "garden/FlowerPot.h"
#include "garden/home/FlowerListSelectAtHome.h"

void FlowerCollectItemAtHome::Setup(const Flower& newFlower, FlowerListSelectAtHome& list) {
    // Keeps the address, so the flower must outlive the item. Setup has to come before the other
    // methods, which follow these pointers.
    flower = &newFlower;
    listAtHome = &list;
    view.flowerPot->SetFlower(*flower, false);
    view.nameTxt->SetText(flower->GetNameWithColor());
    RefreshButton();
}

void FlowerCollectItemAtHome::RefreshButton() {
    Log::Info("FlowerCollectItemAtHome::RefreshButton");
    selected = FlowerManager::Instance()->ShowFlowerId() == flower->id;
    view.buttonTxt->SetText(Localize(selected ? "CANCEL" : "SHOW_AT_HOME"));
    kit::Paint(*view.buttonBg, selected ? kit::Tone::COLLECT : "main_button_bg");
    kit::Paint(*view.buttonTxt, selected ? kit::Tone::ON_COLLECT : kit::Tone::ON_ACCENT);
}

void FlowerCollectItemAtHome::ClickButton() {
    FlowerManager& garden = *FlowerManager::Instance();
    selected ? garden.HideAtHome() : garden.ShowAtHome(*flower);
    listAtHome->RefreshItems();
}
