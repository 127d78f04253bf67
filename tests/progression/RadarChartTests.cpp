/*
 * Checks the ability chart's meshes and the panel that edits a chart. SetUp launches the app and
 * builds a five-sided chart with round measures, and Part finds the chart's components among its
 * children. The tests change the settings or the data, ask for a rebuild, and then read the mesh
 * or the data back. A change to the fields shows in the mesh only after UpdateSystem or
 * SetParameters has run.
 */
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Slider.h"
#include "progression/layout/PlayerWidgets.h"
#include "progression/radar/RadarChartBase.h"
#include "progression/radar/RadarChartBaseController.h"
#include "progression/radar/RadarChartBaseInfo.h"
#include "progression/radar/RadarChartController.h"
#include "progression/radar/RadarChartValueDisplay.h"
#include "progression/radar/RadarChartValueInfo.h"
#include "progression/radar/TestUIController.h"
#include "support/AppTest.h"

namespace {

/// A chart of 200 by 200 whose frame touches the upper edge.
class RadarChartTest : public AppTest {
protected:
    void SetUp() override {
        Launch();
        BuildWhole(
            [&] { chart = Pellorin::Sudoku::BuildAbilityChart(Engine::Current().SceneRoot()).radarChartController; });
        chart->GetNode().SetSizeDelta({200, 200});
        // Half of the 200 units of width puts the value 1 at 100 units from the centre.
        chart->radius = 0.5f;
        chart->maxDisplayValue = 1;
        chart->UpdateSystem();
    }

    template <class T>
    T& Part() const {
        // The result is dereferenced unchecked, so the component must exist below the chart.
        return *chart->GetNode().GetInChildren<T>();
    }

    RadarChartController* chart = nullptr;
};

TEST_F(RadarChartTest, ThePolygonRunsClockwiseFromTheTopAndNeedsAValueForEachVertex) {
    auto& polygon = Part<RadarChartValueDisplay>();
    Part<RadarChartValueInfo>().data = {1, 0.5f, 0, 0, 0};
    polygon.SetParameters();
    const std::vector<Vec2> corners = polygon.GetMesh().paths.at(0).contours.at(0);
    EXPECT_LT((corners[0] - Vec2{0, 100}).Length(), 0.01f);
    // The second corner lies 72 degrees clockwise from the top at half of 100 units: 50 * sin 72
    // is 47.55 and 50 * cos 72 is 15.45.
    EXPECT_LT((corners[1] - Vec2{47.55f, 15.45f}).Length(), 0.01f);

    // Four values for five vertices must empty the mesh rather than leave the previous polygon
    // standing.
    Part<RadarChartValueInfo>().data.pop_back();
    polygon.SetParameters();
    EXPECT_TRUE(polygon.GetMesh().paths.empty());
}

TEST_F(RadarChartTest, TheGridHasRingsOnlyForAnIntervalInsideTheFrame) {
    // Each of the five sides of a ring takes two triangles.
    constexpr std::size_t TRIANGLES_PER_RING = 10;
    // Frame and axes share the mesh with the rings, so they are switched off to leave the rings
    // alone in the count.
    chart->showBaseFrame = chart->showBaseAxis = false;
    // An interval of 0.4 puts rings at 0.4 and 0.8, since 1.2 would fall outside. An interval as
    // long as the frame's radius gives none, and neither does zero, which could never step
    // outwards.
    for (const auto& [interval, rings] : {std::pair{0.2f, 5}, {0.4f, 2}, {1.f, 0}, {0.f, 0}}) {
        chart->innerGridInterval = interval;
        chart->UpdateSystem();
        EXPECT_EQ(Part<RadarChartBase>().GetMesh().paths.at(0).contours.size(), rings * TRIANGLES_PER_RING) << interval;
    }
}

TEST_F(RadarChartTest, TheTrialPanelChangesSidesTitlesAndValues) {
    Node& root = Engine::Current().SceneRoot().AddChild("panel");
    auto& panel = root.Add<TestUIController>(
        {.chart = chart,
         .editors = &root.AddChild("editors"),
         .titleTemplate = [](Node& parent) -> auto& { return parent.AddChild("title").Add<ChartSideTitleController>();
}
, .valueTemplate = [](Node & parent) -> auto& {
    Node& slider = parent.AddChild("value");
    return slider.Add<Slider>({.fill = &slider.AddChild("fill")});
}
}  // namespace
);
panel.AddValue();
EXPECT_EQ(chart->ValueList().back()->Name(), "Value 2");
panel.RemoveValue();
// The second removal finds a single value left and keeps it.
panel.RemoveValue();
ASSERT_EQ(chart->ValueList().size(), 1);

panel.AddSide();
Wait(0.6);
// The lookups return the first match, so the title and the slider belong to the first side, and
// the edits land at index 0 of the names and the values.
root.GetInChildren<ChartSideTitleController>()->SetTitle("Luck");
root.GetInChildren<Slider>()->SetValue(0.9f);
EXPECT_EQ(Part<RadarChartBaseInfo>().data, (std::vector<std::string>{"Luck", "1", "2", "3", "4", "5", "6"}));
EXPECT_FLOAT_EQ(Part<RadarChartValueInfo>().data.at(0), 0.9f);
}

}  // namespace
