#pragma once

#include "engine/scene/Component.h"

class RadarChartValueDisplay;
class RadarChartValueInfo;

/// One set of values on the chart: their labels and their polygon.
class RadarChartValueController final : public Component {
public:
    struct View {
        RadarChartValueDisplay* value = nullptr;
        RadarChartValueInfo* valueInfo = nullptr;
    };

    explicit RadarChartValueController(View view) : view(view) {}

    void UpdateGraphic();
    RadarChartValueDisplay& Display() const { return *view.value; }
    RadarChartValueInfo& ValueInfo() const { return *view.valueInfo; }

private:
    View view;
};
