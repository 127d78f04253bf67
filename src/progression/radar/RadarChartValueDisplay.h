#pragma once

#include "progression/radar/RadarChartGraphic.h"

/// Draws the polygon of one set of values. It stands on or under their `RadarChartValueController`.
class RadarChartValueDisplay final : public RadarChartGraphic {
public:
    /// With an outline, whose width is in canvas units, the area lets the rings show through.
    explicit RadarChartValueDisplay(float outlineWidth = 0) : outlineWidth(outlineWidth) {}

    /// Builds the mesh anew. It stays empty while the number of values is not the chart's number of vertices.
    void SetParameters();

private:
    void OnEnable() override;
    void OnFirstFrame() override { SetParameters(); }
    void OnResized() override { SetParameters(); }

    Mesh Polygon(const std::vector<Vec2>& corners) const;

    float outlineWidth;
};
