#pragma once

#include <string>

#include "framework/popup/Popup.h"

namespace Pellorin {

/// Offers to refill a currency for an ad, or to try again when there is no ad. Nothing opens it at present: a spend
/// that fails goes straight to the ad.
///
/// Input: [0] currency id, [1] title key, [2] message key, [4] whether to offer the ad, [6] the amount that it pays.
class NotEnoughCurrencyPopup final : public Popup {
public:
    static constexpr char ID[] = "not_enough_currency";

    struct View {
        Text* titleText = nullptr;
        Text* messageText = nullptr;
        /// The currency, or the sign for "no ads".
        Image* picture = nullptr;
        Node* rewardAdButton = nullptr;
        Node* retryButton = nullptr;
        Node* counter = nullptr;
        Text* counterText = nullptr;
        Image* counterCircle = nullptr;
    };

    explicit NotEnoughCurrencyPopup(View view) : view(view) {}

    void OnRewardAdButtonClick();
    void OnRetryButtonClick();

private:
    void OnShowing(const PopupData& inData) override;
    void ShowOffer();
    void ShowNoAds();
    void StartCountdown();
    Routine CountDown();

    View view;
    std::string currencyId;
    int rewardAmount = 0;
    RoutineHandle countdown;
};

}  // namespace Pellorin
