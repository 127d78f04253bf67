/*
 * Runs the chart's redraw: first the lines and axis titles, then the value objects, whose number
 * `SetupValueList` adjusts.
 */
#include "progression/radar/RadarChartController.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "progression/radar/RadarChartBaseController.h"
#include "progression/radar/RadarChartValueController.h"

void RadarChartController::OnEnable() {
    view.baseController->UpdateGraph();
    UpdateValueList();
}

void RadarChartController::OnUpdate() {
    // The flag is cleared before the redraw, so a request made during it holds for the next frame.
    if (std::exchange(shouldUpdate, false)) UpdateSystem();
}

void RadarChartController::UpdateSystem() {
    view.baseController->UpdateGraph();
    SetupValueList();
    UpdateValueList();
}

void RadarChartController::SetupValueList() {
    if (!view.valueListRoot) return;
    while (std::ssize(valueList) < valueCount) {
        Node& value = Instantiate(view.valueTemplate, *view.valueListRoot);
        valueList.push_back(&value);
        // Named after the push, so the names count from 1.
        value.SetName("Value " + std::to_string(valueList.size()));
    }
    // Without the lower bound of 0, a negative count would pop from an empty list.
    while (std::ssize(valueList) > std::max(valueCount, 0)) {
        valueList.back()->Destroy();
        valueList.pop_back();
    }
}

void RadarChartController::UpdateValueList() {
    for (int index = 0; index < std::ssize(valueList); ++index) UpdateValueList(index);
}

void RadarChartController::UpdateValueList(int indexToUpdate) {
    if (auto* value = valueList.at(indexToUpdate)->GetInChildren<RadarChartValueController>()) value->UpdateGraphic();
}

Vec2 RadarChartController::Direction(int vertex) const {
    // The minus sign makes the turn clockwise: with 5 vertices, vertex 1 is at -72 degrees.
    return Vec2{0, 1}.Rotated(-360.f * vertex / verticesCount);
}
