/*
 * Builds the daily gift dialog: a reward scene with the prizes, then the ad offer, the collect
 * button and the way to decline. The amounts shown come from the constants of DailyGiftPopup, so
 * changing one there changes its label here. The buttons name the dialog's root and a method,
 * because the component is added last, when its View is complete.
 */
#include "garden/layout/DailyGiftLayout.h"

#include "framework/kit/Kit.h"
#include "garden/GardenIds.h"
#include "garden/GardenSprites.h"
#include "garden/gift/DailyGiftPopup.h"
#include "garden/layout/RewardLayout.h"

void BuildDailyGiftPopup(kit::Stage& stage) {
    using namespace kit;
    constexpr float PRIZE_SIZE = 168;
    Dialog dialog(stage, GardenIds::DAILY_GIFT, {.title = "DAILY_GIFT"});
    Paragraph(dialog.body, "DAILY_GIFT_TIPS");
    const RewardScene scene = BuildRewardScene(dialog.body, "daily_gift");
    // Returns the node of the picture, not of the prize around it, as that is what the view's
    // lists take.
    const auto prize = [&scene](const std::string& name, Sprite sprite, std::string amount) {
        const Prize made = AddPrize(scene, "daily_gift_" + name, PRIZE_SIZE);
        made.amount->SetText(std::move(amount));
        return &AddRewardPicture(made, std::move(sprite));
    };
    const std::string items = "x" + std::to_string(DailyGiftPopup::ITEMS);
    // Initialisers in braces run left to right, so the prizes join the scene in the order written.
    // They read x2, x2, +50 and x1.
    DailyGiftPopup::View view{
        .sudokuBoosters = {prize("auto_notes", "illustrations/auto_notes", items),
                           prize("hints", "illustrations/hint", items)},
        .flowerBoosters = {prize("growth", GardenSprites::GROWTH, "+" + std::to_string(DailyGiftPopup::GROWTH)),
                           prize("fragment", GardenSprites::FRAGMENT, "x" + std::to_string(DailyGiftPopup::FRAGMENTS))},
        .stage = scene.stage};

    view.rewardAdButton = &ButtonSlot(dialog.body, "ad_offer");
    AdButton(*view.rewardAdButton, "DAILY_GIFT_EXTRA", Call(dialog.root, &DailyGiftPopup::OnCollectWithAd),
             "daily_gift_extra");
    Node& collect = ButtonSlot(dialog.body, "collect");
    view.rewardBtn = &kit::Button(collect, "COLLECT", Call(dialog.root, &DailyGiftPopup::OnCollect),
                                  {.style = ButtonStyle::Collect, .name = "daily_gift_collect"})
                          .GetNode();
    Node& later = ButtonSlot(dialog.body, "later");
    view.noThxBtn = &kit::Button(later, "DAILY_GIFT_LATER", ClosePopup(dialog.root, true),
                                 {.style = ButtonStyle::Secondary, .name = "daily_gift_later"})
                         .GetNode();
    dialog.Add<DailyGiftPopup>(std::move(view));
}
