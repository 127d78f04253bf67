/*
 * Matches the labels to the points that the chart's base reports, reusing those that exist.
 */
#include "progression/radar/RadarChartLabels.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "progression/radar/RadarChartBase.h"
#include "progression/radar/RadarChartBaseController.h"
#include "progression/radar/RadarChartController.h"

void RadarChartLabels::ArrangeLabels() {
    const auto* chart = GetNode().GetInParent<RadarChartController>();
    // Without a chart or a template the present labels stay as they are.
    if (!chart || !view.label) return;
    const std::vector<Vec2> points = chart->BaseController().Base().GetVerticesPosition();
    KeepLabels(static_cast<int>(points.size()));
    while (labelList.size() < points.size()) labelList.push_back(&Instantiate(view.label, *view.root));
    for (int index = 0; index < LabelCount(); ++index) {
        GetLabel(index).GetNode().SetActive(true).SetPosition(points[index] - view.offset);
    }
}

// Only ever removes, and from the end, so the remaining labels keep their indices. The whole node
// goes, not just its text.
void RadarChartLabels::KeepLabels(int count) {
    while (LabelCount() > count) {
        labelList.back()->GetNode().Destroy();
        labelList.pop_back();
    }
}
