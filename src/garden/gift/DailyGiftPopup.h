#pragma once

#include <vector>

#include "framework/popup/Popup.h"
#include "garden/effects/RewardStage.h"

/// The gift of the day: hints and auto-notes for the puzzles, growth and a seed fragment for the garden.
class DailyGiftPopup final : public Pellorin::Popup {
public:
    struct View {
        /// The auto-notes, then the hints.
        std::vector<Node*> sudokuBoosters;
        /// The growth, then the fragment.
        std::vector<Node*> flowerBoosters;
        RewardStage stage;
        /// Holds the offer of an extra hint after an ad.
        Node* rewardAdButton = nullptr;
        Node* rewardBtn = nullptr;
        Node* noThxBtn = nullptr;
    };

    static constexpr int ITEMS = 2;
    static constexpr int GROWTH = 50;
    static constexpr int FRAGMENTS = 1;

    explicit DailyGiftPopup(View view) : view(std::move(view)) {}

    /// Whether today's gift has been collected.
    static bool HasCollected();
    /// Grants the gift and records today as collected, whether or not it was.
    static void CollectReward();

    void OnCollect();
    /// The gift and one more hint, after an ad.
    void OnCollectWithAd();

private:
    void OnShowing(const Pellorin::PopupData& inData) override;

    void Collect(bool extraHint);
    void FlyIn();

    View view;
    /// Set by the first tap on a collect button, so that a showing pays once.
    bool hasChosen = false;
};
