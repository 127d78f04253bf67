#pragma once

#include <vector>

#include "progression/radar/RadarChartGraphic.h"

/// Draws the chart's frame, spokes and rings.
class RadarChartBase final : public RadarChartGraphic {
public:
    /// Builds the mesh anew from the chart's settings.
    void SetParameters();
    /// Where the labels go, one for each vertex. They lie outside the frame only with a radius above 5/3.
    std::vector<Vec2> GetVerticesPosition() const;

private:
    void OnResized() override { SetParameters(); }

    void AddRing(Mesh::Path& lines, const RadarChartController& chart, float value) const;
    void AddSpokes(Mesh::Path& lines, const RadarChartController& chart) const;
};
