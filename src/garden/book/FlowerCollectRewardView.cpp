/*
 * Shows a reward bubble next to a button and hides it after a delay or on request. The picture
 * logic is static and takes its images and texts as arguments, so it can fill another view's lists
 * as well.
 */
#include "garden/book/FlowerCollectRewardView.h"

#include "engine/ui/Text.h"
#include "garden/FlowerManager.h"

namespace {

// Pictures 0 and 1 belong to the item rewards, so booster type 1 is picture 3.
constexpr std::size_t FIRST_BOOSTER_PICTURE = 2;

}  // namespace

void FlowerCollectRewardView::ShowReward(FlowerType flowerType, Node& button) {
    // A hide still pending from an earlier showing would cut this one short.
    CancelInvokes();
    Node& node = GetNode().SetActive(true);
    ShowPictures(FlowerManager::Instance()->GetFlowerReward(flowerType), view.images, view.itemNumTxt,
                 view.boosterNumTxt);
    Invoke(SHOW_SECONDS, [this] { HideRewardView(); });
    // To the left of the button, level with it.
    const Rect beside = button.CanvasRect();
    // A button 100 wide and a bubble 300 wide give a gap of 10, and centres 210 apart.
    const float gap = beside.size.x * 0.1f;
    node.SetCanvasPosition(beside.Center() - Vec2{(beside.size.x + node.CanvasRect().size.x) / 2 + gap, 0});
}

void FlowerCollectRewardView::HideRewardView() {
    CancelInvokes();
    GetNode().SetActive(false);
}

void FlowerCollectRewardView::ShowPictures(const FlowerReward* reward, const std::vector<Node*>& images, Text* itemNum,
                                           Text* boosterNum) {
    // Everything goes dark first, so a null reward leaves no picture lit; the amounts then keep
    // their old text.
    for (Node* image : images) image->SetActive(false);
    if (!reward) return;
    const RewardData& items = reward->rewardData;
    if (items.RewardNum > 0) images.at(static_cast<std::size_t>(items.rewardType))->SetActive(true);
    if (itemNum) itemNum->SetText(fmt::format("+{}", items.RewardNum));

    const Flower::FlowerRewardData& garden = reward->flowerRewardData;
    const std::size_t booster = FIRST_BOOSTER_PICTURE + static_cast<std::size_t>(garden.boosterType);
    if (garden.rewardNum > 0 && booster < images.size()) images[booster]->SetActive(true);
    if (boosterNum) boosterNum->SetText(fmt::format("+{}", garden.rewardNum));
}
