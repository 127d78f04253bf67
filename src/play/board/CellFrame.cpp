/*
 * Turns a cell's `FramePieces` into level and upright lines for its `LineSet`. Edges and outer
 * corners are gathered into one list, because `Draw` replaces whatever was drawn before. Positions
 * run right and down from the cell's top left corner, and the far sides mirror the near ones.
 */
#include "play/board/CellFrame.h"

#include "engine/scene/Node.h"

namespace Pellorin::Sudoku {

void CellFrame::Show(const FramePieces& newPieces, float cellSide, Color color, Vec2 openCorner) {
    pieces = newPieces;
    side = cellSide;
    std::vector<LineSet::Line> lines;
    AddEdges(lines, openCorner);
    AddOuterCorners(lines);
    view.lines->Draw(lines, {color, view.thickness, view.dash});
    GetNode().SetActive(true);
}

void CellFrame::AddEdges(std::vector<LineSet::Line>& lines, Vec2 openCorner) const {
    const float near = view.inset;
    const float far = side - view.inset;
    // A line that leads on stops `joint` short of the cell's edge; one that ends at a corner runs
    // half a thickness past the middle of the line it meets, to fill the corner. With side 100,
    // inset 4, thickness 2 and joint 1, they start at 1 and 3, and end at 99 and 97.
    const auto start = [&](bool leadsOn) { return leadsOn ? view.joint : near - view.thickness / 2; };
    const auto end = [&](bool leadsOn) { return side - start(leadsOn); };

    if (pieces.topCenterBorder) {
        // `Around` sets one of these two flags for any top edge, so both are false only once
        // `OpenTopLeftCorner` has cleared them.
        const float from = pieces.leftTopConer || pieces.topLeftBorder ? start(pieces.topLeftBorder) : openCorner.x;
        lines.push_back({{from, near}, {end(pieces.topRightBorder), near}});
    }
    if (pieces.leftCenterBorder) {
        const float from = pieces.leftTopConer || pieces.leftTopBorder ? start(pieces.leftTopBorder) : openCorner.y;
        lines.push_back({{near, from}, {near, end(pieces.leftBottomBorder)}});
    }
    if (pieces.rightCenterBorder) {
        lines.push_back({{far, start(pieces.rightTopCenter)}, {far, end(pieces.rightBottomBorder)}});
    }
    if (pieces.bottomCenterBorder) {
        lines.push_back({{start(pieces.bottomLeftBorder), far}, {end(pieces.bottomRightBorder), far}});
    }
}

void CellFrame::AddOuterCorners(std::vector<LineSet::Line>& lines) const {
    /// A corner's two arms, along one axis.
    struct Arm {
        float from, to, bend;
    };
    // The far side of the line, so that the two arms overlap and close the corner: inset 4 and
    // thickness 2 give 5.
    const float reach = view.inset + view.thickness / 2;
    const Arm near{view.joint, reach, view.inset};
    const Arm far{side - reach, side - view.joint, side - view.inset};
    const auto add = [&](bool isOn, Arm across, Arm down) {
        if (!isOn) return;
        lines.push_back({{across.from, down.bend}, {across.to, down.bend}});
        lines.push_back({{across.bend, down.from}, {across.bend, down.to}});
    };
    add(pieces.leftTopOutConer, near, near);
    add(pieces.rightTopOutConer, far, near);
    add(pieces.leftBottomOutConer, near, far);
    add(pieces.rightBottomOutConer, far, far);
}

}  // namespace Pellorin::Sudoku
