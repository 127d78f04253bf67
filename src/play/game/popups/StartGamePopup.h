#pragma once

#include "play/game/popups/StartOfferPopup.h"

/// Offers hints at a game's start, once a day.
class StartGamePopup final : public StartOfferPopup {
public:
    static constexpr char ID[] = "start_game_hint_popup";

    struct View {
        StartOfferPopup::View offer;
        Text* hintNumTxt = nullptr;
        Node* hintLightImg = nullptr;
        /// The counter, and the picture that flies to it from their parent's centre.
        Node* hintAreaImg = nullptr;
        Node* rtImg = nullptr;
    };

    explicit StartGamePopup(View view) : StartOfferPopup(view.offer), view(view) {}

    void OnRewardAdButtonClick() override;

private:
    void OnShowing(const Pellorin::PopupData& inData) override;
    void OnRewardAdGranted() override;
    void ShowStartStatus(bool atStart);
    void ShowHintCount();

    View view;
};
