#pragma once

#include <vector>

#include "framework/popup/Popup.h"
#include "garden/effects/RewardStage.h"
#include "garden/records/Flower.h"

/// Pays the reward of a type whose every colour has blossomed. Input: the `FlowerType`.
class FlowerCollectAllReward final : public Pellorin::Popup {
public:
    struct View {
        /// The hints, then the auto-notes.
        std::vector<Node*> sudokuBoosters;
        /// One for each `BoosterType`.
        std::vector<Node*> flowerBoosters;
        RewardStage stage;
        Text* itemNumTxt = nullptr;
        Text* growValTxt = nullptr;
        /// Holds `rewardBtn`, the offer of twice as much.
        Node* rewardAdButton = nullptr;
        Node* rewardBtn = nullptr;
        /// The plain collect.
        Node* noThxBtn = nullptr;
    };

    explicit FlowerCollectAllReward(View view) : view(std::move(view)) {}

    void OnCollect();
    void OnCollect2X();

private:
    void OnShowing(const Pellorin::PopupData& inData) override;

    void OnRewardAdClosed() { PaySingle(); }
    void OnRewardAdGranted();
    void PaySingle();
    void RewardAnim();

    View view;
    FlowerType flowerType = FlowerType::Hyacinth;
    /// Set by the first tap on either button, so that the reward is paid once.
    bool hasChosen = false;
};
