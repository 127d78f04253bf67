#pragma once

#include <vector>

#include "progression/radar/RadarChartLabels.h"

/// One value for each vertex, with its label. Being disabled forgets the values.
class RadarChartValueInfo final : public RadarChartLabels {
public:
    static constexpr Vec2 DEFAULT_OFFSET{0, 15};

    explicit RadarChartValueInfo(View view) : RadarChartLabels(std::move(view)) {}

    /// Also brings `data` to the chart's number of vertices.
    void UpdateLabels();
    void UpdateValue(int index, float newValue);
    void ResetLabels();
    void ClearLabels();

    std::vector<float> data;
    float defaultValue = 0.5f;

private:
    void OnEnable() override { ResetLabels(); }
    void OnDisable() override { ClearLabels(); }
};
