/*
 * Decides which parts of a group's frame fall in one cell by asking which of its neighbours belong
 * to the group. An edge is drawn where a neighbour is missing, and its ends depend on the
 * neighbours to either side.
 */
#include "play/board/FramePieces.h"

#include <algorithm>

#include "play/board/BoardCells.h"

namespace Pellorin::Sudoku {

FramePieces FramePieces::Around(int row, int col, const std::vector<int>& group, const PuzzleData& puzzle) {
    const auto holds = [&](int down, int across) {
        return std::ranges::count(group, ValiableIndex(row + down, col + across, puzzle)) > 0;
    };
    const bool top = holds(-1, 0);
    const bool bottom = holds(1, 0);
    const bool left = holds(0, -1);
    const bool right = holds(0, 1);
    // For the left cell of a pair side by side, only `right` holds: it gets its top, left and
    // bottom edges, both left corners, and top and bottom ends that lead on to the right. An outer
    // corner needs both adjacent neighbours in the group and the diagonal one out of it.
    return {
        .leftTopConer = !left && !top,
        .rightTopConer = !right && !top,
        .leftBottomConer = !left && !bottom,
        .rightBottomConer = !right && !bottom,
        .topLeftBorder = !top && left,
        .topCenterBorder = !top,
        .topRightBorder = !top && right,
        .leftTopBorder = !left && top,
        .leftCenterBorder = !left,
        .leftBottomBorder = !left && bottom,
        .rightTopCenter = !right && top,
        .rightCenterBorder = !right,
        .rightBottomBorder = !right && bottom,
        .bottomLeftBorder = !bottom && left,
        .bottomCenterBorder = !bottom,
        .bottomRightBorder = !bottom && right,
        .leftTopOutConer = left && top && !holds(-1, -1),
        .rightTopOutConer = right && top && !holds(-1, 1),
        .leftBottomOutConer = left && bottom && !holds(1, -1),
        .rightBottomOutConer = right && bottom && !holds(1, 1),
    };
}

}  // namespace Pellorin::Sudoku
