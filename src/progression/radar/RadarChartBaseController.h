#pragma once

#include "engine/scene/Component.h"

class RadarChartBase;
class RadarChartBaseInfo;

/// Keeps the chart's lines and the titles of its axes in step.
class RadarChartBaseController final : public Component {
public:
    struct View {
        RadarChartBase* base = nullptr;
        RadarChartBaseInfo* baseInfo = nullptr;
    };

    explicit RadarChartBaseController(View view) : view(view) {}

    void UpdateGraph();
    RadarChartBase& Base() const { return *view.base; }
    RadarChartBaseInfo& BaseInfo() const { return *view.baseInfo; }

private:
    void OnEnable() override { UpdateGraph(); }

    View view;
};
