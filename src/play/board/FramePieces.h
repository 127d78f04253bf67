#pragma once

#include <vector>

namespace Pellorin::Sudoku {

class PuzzleData;

/// One cell's share of the frame round a group of cells. The frame runs a little inside the group's edge.
struct FramePieces {
    /// `group` lists cells by index, and holds this one.
    static FramePieces Around(int row, int col, const std::vector<int>& group, const PuzzleData& puzzle);
    /// Makes room for a cage's sum.
    void OpenTopLeftCorner() { leftTopConer = leftTopBorder = topLeftBorder = false; }

    bool leftTopConer = false, rightTopConer = false, leftBottomConer = false, rightBottomConer = false;
    /// Each edge has a centre, and two ends that lead on into the neighbouring cells.
    bool topLeftBorder = false, topCenterBorder = false, topRightBorder = false;
    bool leftTopBorder = false, leftCenterBorder = false, leftBottomBorder = false;
    bool rightTopCenter = false, rightCenterBorder = false, rightBottomBorder = false;
    bool bottomLeftBorder = false, bottomCenterBorder = false, bottomRightBorder = false;
    /// Where the frame turns round the corner of a diagonal neighbour that is not in the group.
    bool leftTopOutConer = false, rightTopOutConer = false, leftBottomOutConer = false, rightBottomOutConer = false;

    bool operator==(const FramePieces&) const = default;
};

}  // namespace Pellorin::Sudoku
