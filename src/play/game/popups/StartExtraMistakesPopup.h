#pragma once

#include "play/game/popups/StartOfferPopup.h"

/// Offers hints and a higher mistake limit, after a lost hard or expert game.
class StartExtraMistakesPopup final : public StartOfferPopup {
public:
    static constexpr char ID[] = "start_extra_mistake_popup";

    explicit StartExtraMistakesPopup(View view) : StartOfferPopup(view) {}

    void OnRewardAdButtonClick() override;

private:
    void OnShowing(const Pellorin::PopupData& inData) override;
    void OnRewardAdGranted() override;
};
