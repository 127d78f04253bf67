/*
 * Redraws the chart's lines, then its axis titles.
 */
#include "progression/radar/RadarChartBaseController.h"

#include "progression/radar/RadarChartBase.h"
#include "progression/radar/RadarChartBaseInfo.h"

void RadarChartBaseController::UpdateGraph() {
    view.base->SetParameters();
    // Must precede `UpdateLabels`, which reads a title for each label.
    view.baseInfo->SetupLabels();
    view.baseInfo->UpdateLabels();
}
