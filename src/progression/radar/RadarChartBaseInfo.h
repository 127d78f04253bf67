#pragma once

#include <string>
#include <vector>

#include "progression/radar/RadarChartLabels.h"

/// The titles of the axes. One that was given none shows its index.
class RadarChartBaseInfo final : public RadarChartLabels {
public:
    static constexpr Vec2 DEFAULT_OFFSET{0, 10};

    explicit RadarChartBaseInfo(View view) : RadarChartLabels(std::move(view)) {}

    void SetupLabels();
    void UpdateLabels();
    void UpdateText(int index, std::string newText);
    void ClearLabels() { KeepLabels(0); }

    std::vector<std::string> data;

private:
    void OnDisable() override;
};
