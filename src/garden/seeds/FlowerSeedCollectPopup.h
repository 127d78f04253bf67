#pragma once

#include "framework/popup/Popup.h"

class FlowerFragmentsItem;

/// Shows fragments just won. Those that no seed needs turn into growth here. Input: the flower's id, the fragments,
/// and whether a seed needs them; in that case the caller has already added them.
class FlowerSeedCollectPopup final : public Pellorin::Popup {
public:
    struct View {
        Text* rewardNumTxt = nullptr;
        FlowerFragmentsItem* flowerFragmentsItem = nullptr;
        /// One more fragment after an ad.
        Node* adButton = nullptr;
        Node* collectButton = nullptr;
        /// The growth picture.
        Node* growValIcon = nullptr;
        /// Says that the fragments were a duplicate.
        Node* duplicateTxt = nullptr;
    };

    static constexpr float NEEDED_DELAY = 0.25f;
    static constexpr float DUPLICATE_DELAY = 1.15f;

    explicit FlowerSeedCollectPopup(View view) : view(view) {}

    void Collect();
    void Collectx3();

private:
    void OnShowing(const Pellorin::PopupData& inData) override;
    void OnHiding() override;
    void OnBackKey() override;

    void InvokeDelayCallNotEnough();
    void InvokeDalyCallEnough();
    void OnRewardAdGranted();
    void PlainCollect();
    void RewardAnim();

    View view;
    int flowerId = 0;
    int rewardNum = 0;
    bool seedNotEnough = false;
    /// Set by the first tap on either button, so that a showing pays once.
    bool hasChosen = false;
};
