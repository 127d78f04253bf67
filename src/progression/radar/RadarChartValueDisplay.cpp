/*
 * Draws one polygon from the values that the `RadarChartValueInfo` of the same controller holds.
 * The chart gives the directions and the scale, and the mesh is replaced as a whole.
 */
#include "progression/radar/RadarChartValueDisplay.h"

#include "engine/scene/Node.h"
#include "platform/Platform.h"
#include "progression/radar/RadarChartController.h"
#include "progression/radar/RadarChartValueController.h"
#include "progression/radar/RadarChartValueInfo.h"

namespace {

constexpr float OUTLINED_AREA_OPACITY = 0.45f;

}  // namespace

void RadarChartValueDisplay::OnEnable() {
    const RadarChartController* chart = Chart();
    // With the setting on, each enabling picks a new colour; with it off, the present one stays.
    if (!chart || !chart->randomValueDisplayColor) return;
    platform::Random& random = Machine().random;
    SetColor({random.Value(), random.Value(), random.Value(), random.Range(0.5f, 1.f)});
}

void RadarChartValueDisplay::SetParameters() {
    const RadarChartController* chart = Chart();
    const auto* controller = GetNode().GetInParent<RadarChartValueController>();
    if (!chart || !controller) return;
    const std::vector<float>& values = controller->ValueInfo().data;
    // Also keeps `values[vertex]` below within its bounds.
    if (std::ssize(values) != chart->verticesCount) return SetMesh({});

    std::vector<Vec2> corners;
    for (int vertex = 0; vertex < chart->verticesCount; ++vertex) {
        // A radius of 0.5 and a value of 0.8 put the corner 0.4 from the centre. Values are not
        // clamped, so one above the maximum reaches past the frame.
        corners.push_back(FromCentre(chart->Direction(vertex) * (chart->radius * values[vertex])));
    }
    SetMesh(Polygon(corners));
}

Mesh RadarChartValueDisplay::Polygon(const std::vector<Vec2>& corners) const {
    if (outlineWidth <= 0) return {.paths = {{.contours = {corners}}}};
    return {.paths = {{.contours = {corners}, .color = Color::White().WithAlpha(OUTLINED_AREA_OPACITY)},
                      {.contours = {corners}, .stroke = outlineWidth}}};
}
