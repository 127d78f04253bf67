#pragma once

#include "framework/popup/Popup.h"

/// The sheet that starts a new game, or the unfinished one afresh. It has a button for each of the edition's groups.
class SelectDifficultyPopup final : public Pellorin::Popup {
public:
    static constexpr char ID[] = "new_game";
    /// The container's vertical positions.
    static constexpr float SHOWN_Y = 719;
    static constexpr float HIDDEN_Y = -681;

    struct View {
        Node* restartButton = nullptr;
        Text* restartBtnTxt = nullptr;
        Node* uiContainer = nullptr;
    };

    explicit SelectDifficultyPopup(View view) : view(view) {}

    void GameRestart();
    void PlayShowAnim() { SlideTo(SHOWN_Y, 1, 0.35f); }
    void PlayHideAnim() { SlideTo(HIDDEN_Y, 0, 0.2f); }

    // Other entrances, which nothing uses at present.
    void ShowAmin() { PlayHideAnim(); }
    Routine startPlayShow();
    void PlayShowAnim2();

private:
    void OnShowing(const Pellorin::PopupData& inData) override;
    void OnHiding() override;
    void SlideTo(float y, float alpha, float seconds);

    View view;
};
