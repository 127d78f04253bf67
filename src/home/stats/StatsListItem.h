#pragma once

#include "engine/scene/Component.h"
#include "home/stats/StatsFigures.h"

namespace Pellorin::Sudoku {

/// The panel of the statistics screen.
class StatsListItem final : public Component {
public:
    using View = StatsFigures;

    explicit StatsListItem(View view) : view(view) {}

    /// The group must live as long as the scene.
    void Setup(const PuzzleGroupData& puzzleGroup);
    void ShareStatus();
    Routine share() { co_await EndOfFrame(); }

private:
    View view;
    const PuzzleGroupData* sharePuzzleGroup = nullptr;
};

}  // namespace Pellorin::Sudoku
