/*
 * Fills one seed tile and passes its clicks to the action given in Setup. Selection is only a
 * frame here; the owner decides which tile has it.
 */
#include "garden/seeds/FlowerChoiceItem.h"

#include "engine/scene/Node.h"
#include "garden/FlowerPot.h"
#include "garden/records/Flower.h"

void FlowerChoiceItem::Setup(Flower& flower, ClickAction action) {
    flowerData = &flower;
    clickAction = std::move(action);
    SelectFlower(false);
    view.flowerPot->SetFlower(flower, false);
    // At 9 fragments the mark shows; at 10 it is hidden.
    view.fragments->SetActive(flower.GetFragmentsNum() < FlowerConst::FLOWER_SEED);
}

void FlowerChoiceItem::forceShowFragmentIcon() {
    view.fragments->SetActive(true);
}

void FlowerChoiceItem::SelectFlower(bool isSelct) {
    view.selectFrame->SetActive(isSelct);
}

void FlowerChoiceItem::OnClick() {
    if (clickAction) clickAction(*flowerData, *this);
}
