/*
 * Declares the share card for one puzzle group, whose `View` joins the base class's `Card` to the
 * group's name and the figures, both filled in `OnShowing`.
 */
#pragma once

#include "home/share/SharePopup.h"
#include "home/stats/StatsFigures.h"

namespace Pellorin::Sudoku {

/// A group's statistics. Takes the `const PuzzleGroupData*`.
class StatsSharePopup final : public SharePopup {
public:
    struct View {
        Card card{};
        Text* groupNameText = nullptr;
        StatsFigures figures{};
    };

    explicit StatsSharePopup(View view) : SharePopup(view.card, "ShareInfo"), view(view) {}

private:
    void OnShowing(const PopupData& inData) override;

    View view;
};

}  // namespace Pellorin::Sudoku
