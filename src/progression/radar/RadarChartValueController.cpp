/*
 * Redraws one set of values.
 */
#include "progression/radar/RadarChartValueController.h"

#include "progression/radar/RadarChartValueDisplay.h"
#include "progression/radar/RadarChartValueInfo.h"

void RadarChartValueController::UpdateGraphic() {
    // Comes first because it sizes the `data` that the polygon needs.
    view.valueInfo->UpdateLabels();
    view.value->SetParameters();
}
