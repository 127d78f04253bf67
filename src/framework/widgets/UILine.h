#pragma once

#include <vector>

#include "engine/ui/MeshGraphic.h"

namespace Pellorin {

namespace Vector2Extension {

/// Turned counter-clockwise.
inline Vec2 Rotate(Vec2 vector, float degrees) {
    return vector.Rotated(degrees);
}

}  // namespace Vector2Extension

/// A thick line through points of the node's own space, with round ends and joins.
class UILine final : public MeshGraphic {
public:
    struct View {
        /// Half the line's width.
        float thickness = 4;
        /// The number of wedges in each round part.
        int lineRoundness = 8;
    };

    explicit UILine(View view) : view(view) {}

    /// Call `LinePointsUpdated` after changing them.
    std::vector<Vec2>& LinePoints() { return linePoints; }
    /// Leaves out each point that equals the one before it.
    void SetPoints(std::vector<Vec2> points);
    void LinePointsUpdated();

private:
    void AddSegment(Mesh::Path& path, Vec2 start, Vec2 end) const;
    void AddJoin(Mesh::Path& path, Vec2 point, Vec2 arriving, Vec2 leaving) const;
    /// Sweeps counter-clockwise from the unit vector `from`.
    void AddFan(Mesh::Path& path, Vec2 centre, Vec2 from, float degrees) const;

    View view;
    std::vector<Vec2> linePoints;
};

}  // namespace Pellorin
