/*
 * Declares a share card whose `View` joins the base class's `Card` to a level gauge and an ability
 * chart; `OnShowing` fills the gauge and, after a short delay, `ShowValue` brings up the chart.
 */
#pragma once

#include "home/bars/LevelGauge.h"
#include "home/share/SharePopup.h"
#include "progression/level/AbilityChart.h"

namespace Pellorin::Sudoku {

/// The player's level and abilities.
class PlayInfoSharePopup final : public SharePopup {
public:
    struct View {
        Card card{};
        LevelGauge level{};
        AbilityChart chart{};
    };

    explicit PlayInfoSharePopup(View view) : SharePopup(view.card, "ShareBrain"), view(view) {}

private:
    void OnShowing(const PopupData& inData) override;
    void ShowValue();

    View view;
};

}  // namespace Pellorin::Sudoku
