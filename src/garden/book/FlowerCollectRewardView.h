#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "garden/records/Flower.h"

/// A bubble beside a row's reward button that shows what the type will pay.
class FlowerCollectRewardView final : public Component {
public:
    struct View {
        /// The hints, the auto-notes, then one picture for each `BoosterType`.
        std::vector<Node*> images;
        Text* itemNumTxt = nullptr;
        Text* boosterNumTxt = nullptr;
    };

    static constexpr float SHOW_SECONDS = 1.5f;

    explicit FlowerCollectRewardView(View view) : view(std::move(view)) {}

    /// Beside `button`, for a while.
    void ShowReward(FlowerType flowerType, Node& button);
    void HideRewardView();

    /// Shows the pictures of a type's reward, and their amounts, among `images` in the order of the view's.
    static void ShowPictures(const FlowerReward* reward, const std::vector<Node*>& images, Text* itemNum,
                             Text* boosterNum);

private:
    View view;
};
