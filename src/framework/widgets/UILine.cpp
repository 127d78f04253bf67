/*
 * Builds the mesh of a thick line out of simple overlapping shapes: a rectangle for each segment,
 * a fan of triangles at each inner point and a half circle at both ends. Setting the points
 * rebuilds the mesh at once, while editing the list in place needs a separate call for it.
 */
#include "framework/widgets/UILine.h"

#include <algorithm>

namespace Pellorin {

namespace {

constexpr float MIN_SQUARED_LENGTH = 0.00001f;

Vec2 Direction(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float length = way.Length();
    // Points almost on top of each other give their tiny difference unscaled, which avoids
    // dividing by a length near zero.
    return length * length < MIN_SQUARED_LENGTH ? way : way / length;
}

Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

std::vector<Vec2> WithoutRepeats(std::vector<Vec2> points) {
    // `std::unique` drops just neighbouring repeats, so a line may come back to an earlier point
    // and close.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

}  // namespace

void UILine::SetPoints(std::vector<Vec2> points) {
    linePoints = WithoutRepeats(std::move(points));
    LinePointsUpdated();
}

void UILine::LinePointsUpdated() {
    // Filtered again because callers can edit the list directly. The stored list stays as they
    // left it.
    const std::vector<Vec2> points = WithoutRepeats(linePoints);
    if (points.size() < 2) return SetMesh({});

    Mesh::Path path;
    Vec2 direction = Direction(points[0], points[1]);
    // Sweeping counter-clockwise from the left side goes round behind the start. The cap at the
    // end begins on the right side and so goes round in front.
    AddFan(path, points.front(), -RightOf(direction), 180);
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        // Keeps the old direction for the join while moving on to the new one. At the first point
        // both are the same, and the cap takes the join's place.
        const Vec2 arriving = std::exchange(direction, Direction(points[index], points[index + 1]));
        if (index > 0) AddJoin(path, points[index], arriving, direction);
        AddSegment(path, points[index], points[index + 1]);
    }
    AddFan(path, points.back(), RightOf(direction), 180);
    SetMesh({{std::move(path)}});
}

void UILine::AddSegment(Mesh::Path& path, Vec2 start, Vec2 end) const {
    const Vec2 side = RightOf(Direction(start, end)) * view.thickness;
    path.contours.push_back({start - side, end - side, end + side, start + side});
}

void UILine::AddJoin(Mesh::Path& path, Vec2 point, Vec2 arriving, Vec2 leaving) const {
    const float sine = arriving.x * leaving.y - arriving.y * leaving.x;
    const float cosine = arriving.x * leaving.x + arriving.y * leaving.y;
    // The signed angle of the turn, positive to the left: from (1, 0) to (0, 1) it is 90. The fan
    // then sweeps from the arriving segment's outer edge to the leaving one's.
    const float leftTurn = std::atan2(sine, cosine) * 180 / PI;
    // The gap is on the outside of the turn.
    AddFan(path, point, leftTurn > 0 ? RightOf(arriving) : -RightOf(arriving), leftTurn);
}

void UILine::AddFan(Mesh::Path& path, Vec2 centre, Vec2 from, float degrees) const {
    const auto rim = [&](int wedge) {
        // A half circle of 8 wedges steps by 22.5 degrees. Negative degrees sweep clockwise, as
        // right turns need.
        const float angle = degrees * static_cast<float>(wedge) / static_cast<float>(view.lineRoundness);
        return centre + Vector2Extension::Rotate(from, angle) * view.thickness;
    };
    for (int wedge = 0; wedge < view.lineRoundness; ++wedge)
        path.contours.push_back({centre, rim(wedge), rim(wedge + 1)});
}

}  // namespace Pellorin
