#pragma once

#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/scene/Component.h"

namespace Pellorin::Sudoku {

/// Level and upright lines, which snap to whole pixels. It keeps their nodes from one drawing to the next.
class LineSet final : public Component {
public:
    /// The ends are measured right and down from the node's top left corner, and the line lies evenly about them.
    struct Line {
        Vec2 from;
        Vec2 to;
    };

    struct Pen {
        Color color;
        float thickness = 1;
        /// 0 for a solid line.
        float dash = 0;
    };

    /// Replaces the lines.
    void Draw(const std::vector<Line>& lines, const Pen& pen);

private:
    std::vector<Image*> images;
};

}  // namespace Pellorin::Sudoku
