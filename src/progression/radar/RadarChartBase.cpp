/*
 * Turns a chart's settings into one mesh of triangles and tells the labels where to stand.
 * `SetParameters` gathers the frame, spokes and rings in a single path and hands it over at the
 * end, while `GetVerticesPosition` returns points in the same node space without touching the
 * mesh.
 */
#include "progression/radar/RadarChartBase.h"

#include <cmath>

#include "progression/radar/RadarChartController.h"

namespace {

/// In display values beyond the frame.
constexpr float LABEL_REACH = 0.6f;

/// Measured along a spoke, so that the straight edges have the chart's line width.
float HalfLineWidth(const RadarChartController& chart) {
    // With 5 vertices and a width of 0.02 this is 0.01 / cos 36°, about 0.0124.
    return chart.lineWidth / (2 * std::cos(PI / chart.verticesCount));
}

int RingCount(const RadarChartController& chart) {
    const float rings = chart.maxDisplayValue / chart.innerGridInterval;
    const bool hasGrid = chart.drawBaseInnerGrid && chart.innerGridInterval < chart.maxDisplayValue;
    // An interval of 0 divides to infinity, which must not reach the cast to int.
    return hasGrid && std::isfinite(rings) ? static_cast<int>(rings) : 0;
}

}  // namespace

void RadarChartBase::SetParameters() {
    const RadarChartController* chart = Chart();
    if (!chart) return;
    Mesh::Path lines;
    if (chart->showBaseFrame) AddRing(lines, *chart, chart->maxDisplayValue);
    if (chart->showBaseAxis) AddSpokes(lines, *chart);
    // Ring 0 is a dot at the centre. An interval of 0.2 and a maximum of 1 give rings at 0, 0.2,
    // 0.4, 0.6 and 0.8; the frame at 1 has its own switch above.
    for (int ring = 0; ring < RingCount(*chart); ++ring) AddRing(lines, *chart, chart->innerGridInterval * ring);
    SetMesh({.paths = {std::move(lines)}});
}

std::vector<Vec2> RadarChartBase::GetVerticesPosition() const {
    const RadarChartController* chart = Chart();
    if (!chart) return {};
    const float distance = chart->radius * (chart->maxDisplayValue + LABEL_REACH) + HalfLineWidth(*chart) - 1;
    std::vector<Vec2> points;
    for (int vertex = 0; vertex < chart->verticesCount; ++vertex) {
        points.push_back(FromCentre(chart->Direction(vertex) * distance));
    }
    return points;
}

void RadarChartBase::AddRing(Mesh::Path& lines, const RadarChartController& chart, float value) const {
    const float inner = chart.radius * value - HalfLineWidth(chart);
    const float outer = chart.radius * value + HalfLineWidth(chart);
    for (int vertex = 0; vertex < chart.verticesCount; ++vertex) {
        const Vec2 from = chart.Direction(vertex);
        // One past the last vertex is a full turn, so the last side closes the ring.
        const Vec2 to = chart.Direction(vertex + 1);
        lines.contours.push_back({FromCentre(from * inner), FromCentre(from * outer), FromCentre(to * inner)});
        lines.contours.push_back({FromCentre(to * inner), FromCentre(from * outer), FromCentre(to * outer)});
    }
}

void RadarChartBase::AddSpokes(Mesh::Path& lines, const RadarChartController& chart) const {
    const float length = chart.radius * chart.maxDisplayValue;
    // Keeps a zero length out of the division below.
    if (length <= 0) return;
    // Half the line width as an angle in degrees: 0.02 at a length of 0.5 gives about 1.15.
    const float halfAngle = chart.lineWidth * 90 / (PI * length);
    for (int vertex = 0; vertex < chart.verticesCount; ++vertex) {
        const Vec2 right = chart.Direction(vertex).Rotated(-halfAngle) * length;
        const Vec2 left = chart.Direction(vertex).Rotated(halfAngle) * length;
        const Vec2 halfChord = (right - left) / 2;
        // The end at the centre is as wide as the outer one, so the two triangles form a strip of
        // even width.
        lines.contours.push_back({FromCentre(halfChord), FromCentre(left), FromCentre(right)});
        lines.contours.push_back({FromCentre(halfChord), FromCentre(-halfChord), FromCentre(left)});
    }
}
