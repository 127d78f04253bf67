#pragma once

#include "engine/ui/MeshGraphic.h"

class RadarChartController;

/// What the chart's two kinds of mesh share. Both stand somewhere under their chart.
class RadarChartGraphic : public MeshGraphic {
public:
    /// From chart units, in which (0.5, 0.5) is the rectangle's centre, to the node's own space.
    Vec2 CreatePos(float x, float y) const;

protected:
    /// Null outside a chart.
    RadarChartController* Chart() const;
    /// `CreatePos` of an offset from the centre.
    Vec2 FromCentre(Vec2 offset) const { return CreatePos(offset.x + 0.5f, offset.y + 0.5f); }
};
