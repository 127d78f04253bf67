/*
 * Builds one type's row: its flower cells, its progress and its reward button. The book calls
 * `Setup` with the type's flowers; a tap on the button goes back to the book, which decides
 * between paying and previewing, so the row itself pays nothing.
 */
#include "garden/book/FlowerImgsBookItem.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Utilities.h"
#include "framework/kit/Look.h"
#include "framework/localization/Localize.h"
#include "garden/FlowerManager.h"
#include "garden/book/FlowerCollectItem.h"
#include "garden/book/FlowerImgsBooktPopup.h"

void FlowerImgsBookItem::Setup(const FlowerList& flowers, const std::string& flowerName,
                               const Template<FlowerCollectItem>& medalTemplate, FlowerImgsBooktPopup& fibp) {
    view.container->DestroyChildren();
    view.flowerNameTxt->SetText(flowerName);
    flowerImgsBooktPopup = &fibp;
    // The type is read from the first flower, so an empty list ends here with the name set and the
    // progress and button left as they were.
    if (flowers.empty()) return;

    for (Flower* flower : flowers) Instantiate(medalTemplate, *view.container).Setup(*flower, fibp);
    flowerType = flowers.front()->type;
    view.collectRewardBtn->SetName("book_reward_" + Pellorin::Utilities::ToLower(NameOf(flowerType)));
    // Three blossoms among five flowers read "3/5".
    const auto blossoms = std::ranges::count_if(flowers, &Flower::IsBlossom);
    view.progressTxt->SetText(fmt::format("{}/{}", blossoms, flowers.size()));

    const FlowerManager& garden = *FlowerManager::Instance();
    // The button disappears once the reward has been received. Until then it stays tappable for an
    // incomplete type too, where its text and colours announce a preview instead of a payment.
    view.collectRewardBtn->SetActive(!garden.GetRewardGotState(flowerType));
    const bool complete = garden.AllFlowerBeBlossomInType(flowerType);
    view.btnText->SetText(Localize(complete ? "COLLECT" : "REWARD"));
    kit::Paint(*view.btnImage, complete ? kit::Tone::COLLECT : "main_button_bg");
    kit::Paint(*view.btnText, complete ? kit::Tone::ON_COLLECT : kit::Tone::ON_ACCENT);
}

void FlowerImgsBookItem::OnClickCollect() {
    if (flowerImgsBooktPopup) flowerImgsBooktPopup->ShowRewarDetail(flowerType, *view.collectRewardBtn);
}
