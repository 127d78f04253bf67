#pragma once

#include "engine/Fwd.h"

class RadarChartController;

namespace Pellorin::Sudoku {

/// The five abilities on a radar chart, as the player's card and its share version show them.
struct AbilityChart {
    /// What an ability without points is drawn at, so that the polygon never shrinks to a dot.
    static constexpr float BASE_VALUE = 0.2f;

    /// Gives the chart its one value object.
    void Prepare() const;
    /// Draws the abilities and titles the axes with them. False when the chart has no value object.
    bool ShowAbilities() const;
    void HideAxisLabel() const;

    RadarChartController* radarChartController = nullptr;
    /// Holds the chart's own titles, which the abilities' take the place of.
    Node* axisLabels = nullptr;
};

}  // namespace Pellorin::Sudoku
