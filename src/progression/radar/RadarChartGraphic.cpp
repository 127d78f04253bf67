/*
 * Turns fractions of the node's rectangle into offsets from its pivot, and finds the chart above.
 */
#include "progression/radar/RadarChartGraphic.h"

#include "engine/scene/Node.h"
#include "progression/radar/RadarChartController.h"

Vec2 RadarChartGraphic::CreatePos(float x, float y) const {
    // With a pivot of 0.5 and a width of 200, x = 1 gives 100.
    return (Vec2{x, y} - GetNode().Pivot()) * GetNode().Size();
}

RadarChartController* RadarChartGraphic::Chart() const {
    return GetNode().GetInParent<RadarChartController>();
}
