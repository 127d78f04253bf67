/*
 * Keeps `data` and the labels at one title per vertex and writes the titles out.
 */
#include "progression/radar/RadarChartBaseInfo.h"

#include "engine/ui/Text.h"

void RadarChartBaseInfo::SetupLabels() {
    ArrangeLabels();
    while (std::ssize(data) < LabelCount()) data.push_back(std::to_string(data.size()));
    // With fewer vertices the surplus titles are lost; a vertex added later starts with its index
    // again.
    data.resize(LabelCount());
}

void RadarChartBaseInfo::UpdateLabels() {
    for (int index = 0; index < LabelCount(); ++index) UpdateText(index, data.at(index));
}

void RadarChartBaseInfo::UpdateText(int index, std::string newText) {
    GetLabel(index).SetText(newText);
    data.at(index) = std::move(newText);
}

void RadarChartBaseInfo::OnDisable() {
    ClearLabels();
    data.clear();
}
