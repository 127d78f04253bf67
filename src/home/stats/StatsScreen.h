#pragma once

#include <vector>

#include "framework/screen/Screen.h"

namespace Pellorin::Sudoku {

class PuzzleGroupData;
class StatsListItem;

/// A tab for the daily challenge and one for each group, over one panel of figures.
class StatsScreen final : public Screen {
public:
    struct View {
        /// Filled in place.
        StatsListItem* statsListItemTemplate = nullptr;
        /// The daily challenge first, then the game manager's groups in their order.
        std::vector<Toggle*> toggles;
        std::vector<Text*> texts;
    };

    explicit StatsScreen(View view) : view(std::move(view)) {}

    void Show(bool back, bool immediate) override;
    /// Selects the first tab.
    void DelayCall();
    void ToggleValueChange(bool change);

private:
    /// Null for a tab that this edition has no group for.
    static const PuzzleGroupData* GroupOfTab(std::size_t tab);

    View view;
};

}  // namespace Pellorin::Sudoku
