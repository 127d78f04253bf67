/*
 * Declares the popup that shows the player's card and opens the share and avatar popups from it.
 */
#pragma once

#include "framework/popup/Popup.h"
#include "progression/level/AbilityChart.h"

namespace Pellorin::Sudoku {

/// The player's card: avatar, level, experience and abilities.
class PlayInfoPopup final : public Popup {
public:
    // Pointers to widgets that the layout builds; the popup uses them without null checks, so all
    // must be set.
    struct View {
        Text* levelTxt = nullptr;
        Slider* levelExpProgress = nullptr;
        Text* curExpTxt = nullptr;
        AbilityChart chart{};
    };

    explicit PlayInfoPopup(View view) : view(view) {}

    void ShowValue();
    void HideAxisLabel() { view.chart.HideAxisLabel(); }
    void Share();
    void ShowAvatarSelect();

private:
    void OnShowing(const PopupData& inData) override;
    Routine ShowValueSoon();

    View view;
};

}  // namespace Pellorin::Sudoku
