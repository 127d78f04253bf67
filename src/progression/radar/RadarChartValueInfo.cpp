/*
 * Holds the numbers behind one polygon and writes them on the labels, but leaves the drawing to
 * others.
 */
#include "progression/radar/RadarChartValueInfo.h"

#include <fmt/core.h>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "progression/radar/RadarChartController.h"

void RadarChartValueInfo::UpdateLabels() {
    ArrangeLabels();
    // Values already there are kept; only added vertices get the default.
    data.resize(LabelCount(), defaultValue);
    for (int index = 0; index < LabelCount(); ++index) UpdateValue(index, data[index]);
}

// The polygon does not follow by itself: call the display's `SetParameters` afterwards.
void RadarChartValueInfo::UpdateValue(int index, float newValue) {
    data.at(index) = newValue;
    const bool showsNumber = GetNode().GetInParent<RadarChartController>()->showValueData;
    GetLabel(index).SetText(showsNumber ? fmt::format("{}", newValue) : "");
}

void RadarChartValueInfo::ResetLabels() {
    // Emptying `data` first makes every value start from the default again.
    ClearLabels();
    UpdateLabels();
}

void RadarChartValueInfo::ClearLabels() {
    KeepLabels(0);
    data.clear();
}
