#pragma once

#include "framework/popup/Popup.h"

/// What the two offers of `GameManager::ShowToolAds` share: hints for a rewarded ad.
class StartOfferPopup : public Pellorin::Popup {
public:
    static constexpr int REWARD_AMOUNT = 3;

    struct View {
        Node* rewardAdButton = nullptr;
        Node* noThxBtn = nullptr;
        Node* freeHintsTxt = nullptr;
    };

    virtual void OnRewardAdButtonClick() = 0;
    /// For the ad facade's events, which nothing raises at present.
    void OnRewardAdLoaded();
    void OnAdsRemoved();

protected:
    explicit StartOfferPopup(View view) : view(view) {}

    /// Shows or hides the offer's words and buttons. They keep their room, so that the card keeps its size.
    void ShowOffer(bool shown);
    /// Without an ad service this is false, and takes the button away.
    bool CanPlayAd();
    /// When the ad is granted: sends the event, pays the hints and calls `OnRewardAdGranted`.
    void PlayAd(const char* grantedEvent);
    virtual void OnRewardAdGranted() = 0;

private:
    View view;
};
