/*
 * Fills one cell of the flower book and repaints it when the flower's state changes. `Setup` binds
 * the cell to its record and picture; `ReFreshButton` then derives the whole look from that record
 * and the manager's home flower, so it keeps no state of its own and can run again whenever either
 * changes. A tap hands the cell and the book to the description popup, which calls back into both.
 */
#include "garden/book/FlowerCollectItem.h"

#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "framework/Utilities.h"
#include "framework/kit/Look.h"
#include "framework/popup/PopupManager.h"
#include "garden/FlowerManager.h"
#include "garden/FlowerPot.h"
#include "garden/GardenIds.h"
#include "garden/book/BookPictures.h"
#include "garden/book/FlowerImgsBooktPopup.h"

namespace {

constexpr Color AT_HOME = Color::Bytes(210, 255, 158);

}  // namespace

void FlowerCollectItem::Setup(Flower& data, FlowerImgsBooktPopup& fibp) {
    flower = &data;
    flowerImgsBooktPopup = &fibp;
    GetNode().SetName(fmt::format("book_{}_{}", Pellorin::Utilities::ToLower(NameOf(data.type)), NameOf(data.color)));
    if (Sprite ready = RunWide<BookPictures>().Blossom(data)) {
        view.flowerPot->SetBlossomPicture(data, std::move(ready));
    } else {
        view.flowerPot->SetFlower(data, true);
    }
    view.redPoint->SetActive(false);
    // The book must remember this cell as the marked one, to unmark it later. It calls
    // `ReFreshButton` itself, so the direct call below is not needed on this path.
    if (data.id == FlowerManager::Instance()->ShowFlowerId()) return fibp.SetFlowerShowAtHome(*this);
    ReFreshButton();
}

void FlowerCollectItem::ReFreshButton() {
    const bool blossom = flower->IsBlossom();
    // A flower that has not blossomed gets no home mark, even if its id matches.
    const bool atHome = blossom && flower->id == FlowerManager::Instance()->ShowFlowerId();
    blossom ? view.flowerPot->TurnOn() : view.flowerPot->TurnOff();
    view.highLightBg->GetNode().SetActive(blossom);
    atHome ? kit::PaintFixed(*view.highLightBg, AT_HOME) : kit::Paint(*view.highLightBg, kit::Tone::CARD);
    view.homeMark->SetActive(atHome);
    view.redPoint->SetActive(blossom && flower->isNew);
}

void FlowerCollectItem::OnClickFlower() {
    // One record stands for both the configured flower and the player's.
    flower->ToOld();
    view.redPoint->SetActive(false);
    Pellorin::PopupManager::Instance()->Show(
        GardenIds::DESC, Pellorin::PopupData(flower, flowerImgsBooktPopup, this),
        [](bool, const Pellorin::PopupData&) { FlowerManager::Instance()->CallRpChange(); });
}
