#pragma once

#include "play/board/FramePieces.h"
#include "play/board/LineSet.h"

namespace Pellorin::Sudoku {

/// Draws one cell's pieces of a frame.
class CellFrame final : public Component {
public:
    struct View {
        LineSet* lines = nullptr;
        /// From the cell's edge to the middle of the line.
        float inset = 0;
        float thickness = 1;
        float dash = 0;
        /// How far short of the cell's edge a line stops that goes on in the next cell: half the gap between dashes.
        float joint = 0;
    };

    explicit CellFrame(View view) : view(view) {}

    /// `openCorner` is the room that an open top left corner leaves.
    void Show(const FramePieces& newPieces, float cellSide, Color color, Vec2 openCorner = {});
    const FramePieces& Pieces() const { return pieces; }

private:
    void AddEdges(std::vector<LineSet::Line>& lines, Vec2 openCorner) const;
    void AddOuterCorners(std::vector<LineSet::Line>& lines) const;

    View view;
    FramePieces pieces;
    float side = 0;
};

}  // namespace Pellorin::Sudoku
