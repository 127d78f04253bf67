/*
 * Connects a panel of toggles, sliders and editors to one chart. Settings go straight from a
 * widget into the chart, which then redraws. Titles and values go through editors that
 * `BuildEditors` fills from the chart, and `SendTitles` and `SendValues` copy back. A change of
 * the value total or the selection rebuilds the editors at once, a change of the sides after a
 * delay.
 */
#include "progression/radar/TestUIController.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "progression/radar/RadarChartBaseController.h"
#include "progression/radar/RadarChartBaseInfo.h"
#include "progression/radar/RadarChartController.h"
#include "progression/radar/RadarChartValueController.h"
#include "progression/radar/RadarChartValueDisplay.h"
#include "progression/radar/RadarChartValueInfo.h"

namespace {

constexpr int MIN_SIDES = 3;
constexpr int MAX_TOTAL = 1000;
constexpr float REBUILD_DELAY_SECONDS = 0.5f;

// Serves bool and float settings alike, as the type follows from the member pointer.
template <class T>
auto Writing(RadarChartController& chart, T RadarChartController::*setting) {
    // `setting` is copied because the handler outlives this call; the chart is held by reference.
    return [&chart, setting](T value) {
        chart.*setting = value;
        chart.UpdateSystem();
    };
}

}  // namespace

void ChartSideTitleController::SetTitle(std::string newTitle) {
    title = std::move(newTitle);
    if (auto* panel = GetNode().GetInParent<TestUIController>()) panel->SendTitles();
}

void ChartSideValueController::OnCreate() {
    // The new number is ignored, since `SendValues` reads all the sliders again.
    GetNode().Get<Slider>()->onValueChanged.Subscribe(*this, [this](float) {
        if (auto* panel = GetNode().GetInParent<TestUIController>()) panel->SendValues();
    });
}

void TestUIController::OnCreate() {
    RadarChartController& chart = *view.chart;
    for (const auto& [toggle, setting] : view.switches)
        toggle->onValueChanged.Subscribe(chart, Writing(chart, setting));
    for (const auto& [slider, setting] : view.dials) slider->onValueChanged.Subscribe(chart, Writing(chart, setting));
}

void TestUIController::OnEnable() {
    // Comes first, as it makes the value objects that the editors read from.
    SetValueTotal(valueTotal);
    // The widgets take over the chart's settings. Notifying here would run a full `UpdateSystem`
    // for each changed widget.
    for (const auto& [toggle, setting] : view.switches) toggle->SetIsOnWithoutNotify(view.chart->*setting);
    for (const auto& [slider, setting] : view.dials) slider->SetValueWithoutNotify(view.chart->*setting);
}

void TestUIController::RemoveSide() {
    // At 3 sides, 2 is clamped back to 3.
    SetSideTotal(std::clamp(sideTotal - 1, MIN_SIDES, MAX_TOTAL));
}

void TestUIController::RemoveValue() {
    // One value always remains, so that there is something to select.
    SetValueTotal(std::clamp(valueTotal - 1, 1, MAX_TOTAL));
}

void TestUIController::SetSideTotal(int total) {
    view.chart->verticesCount = sideTotal = total;
    view.chart->UpdateSystem();
    // Until this runs, the old editors stay in place beside the new number of labels.
    Invoke(REBUILD_DELAY_SECONDS, [this] { BuildEditors(); });
}

void TestUIController::SetValueTotal(int total) {
    view.chart->valueCount = valueTotal = total;
    view.chart->SetupValueList();
    view.chart->UpdateValueList();
    std::vector<std::string> names;
    for (const Node* value : view.chart->ValueList()) names.push_back(value->Name());
    if (view.showValueNames) view.showValueNames(names);
    // Selecting again pulls the index back into range and rebuilds the editors. If the last of 3
    // values was selected and is removed, index 2 becomes 1.
    SelectValue(selectedValue);
}

void TestUIController::SelectValue(int index) {
    selectedValue = std::clamp(index, 0, valueTotal - 1);
    BuildEditors();
}

void TestUIController::BuildEditors() {
    view.editors->DestroyChildren();
    // These pointers lead to the nodes just destroyed, so they must go too.
    titleEditors.clear();
    valueEditors.clear();
    for (const std::string& title : view.chart->BaseController().BaseInfo().data) {
        // Sets the field directly, as `SetTitle` would send the titles back while the list is
        // still being filled.
        titleEditors.emplace_back(&Instantiate(view.titleTemplate, *view.editors))->title = title;
    }
    for (const float value : SelectedValue().ValueInfo().data) {
        Slider& slider = *valueEditors.emplace_back(&Instantiate(view.valueTemplate, *view.editors));
        slider.SetValueWithoutNotify(value);
        // Added after the slider has its value, since this component subscribes to the slider on
        // creation.
        slider.GetNode().Add<ChartSideValueController>();
    }
}

void TestUIController::SendTitles() {
    RadarChartBaseInfo& titles = view.chart->BaseController().BaseInfo();
    // Stops at the shorter list, as the numbers of labels and editors can differ until the delayed
    // rebuild.
    for (int side = 0; side < titles.LabelCount() && side < std::ssize(titleEditors); ++side) {
        titles.UpdateText(side, titleEditors[side]->title);
    }
}

void TestUIController::SendValues() {
    RadarChartValueInfo& values = SelectedValue().ValueInfo();
    for (int side = 0; side < values.LabelCount() && side < std::ssize(valueEditors); ++side) {
        values.UpdateValue(side, valueEditors[side]->Value());
    }
    // Once after the loop, so the polygon is built from the full set of new values.
    SelectedValue().Display().SetParameters();
}

RadarChartValueController& TestUIController::SelectedValue() const {
    // `SelectValue` keeps the index in range; `at` throws if the list is shorter.
    return *view.chart->ValueList().at(selectedValue)->GetInChildren<RadarChartValueController>();
}
