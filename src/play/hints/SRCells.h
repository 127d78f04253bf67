#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace Pellorin::Sudoku {
class PuzzleBoardCell;
}

enum class SmartReminderType { LAST_FREE_NUM, LAST_REMANING_NUM, LAST_POSSIBLE_NUM };
/// The kind of unit that a technique works in.
enum class SmartReminderHighLightType { H_ROW, H_COL, H_BOX, H_OTHER };

struct SRCellData {
    int cellRow = 0;
    int cellColl = 0;

    bool operator==(const SRCellData&) const = default;
};

struct SRCellPositionData {
    int row = 0;
    int col = 0;
    Pellorin::Sudoku::PuzzleBoardCell* puzzleBoardCell = nullptr;
};

/// A cell that a technique settles, with everything that the walkthrough shows to explain it.
struct SRCells {
    using Cell = Pellorin::Sudoku::PuzzleBoardCell;

    void Clear() { *this = {row, col, 1, num, srhType, srHighLightType, hintCell}; }
    int GetStepMax() const { return srhType == SmartReminderType::LAST_FREE_NUM ? 2 : 3; }

    /// -1 outside the board.
    static int GetCellArrayIndex(int r, int c, int boardSize) {
        return r >= 0 && c >= 0 && r < boardSize && c < boardSize ? r * boardSize + c : -1;
    }
    /// The column as x, the row as y.
    static Vec2 GetIndexPosition(int index, int boardSize) {
        const int indexRow = index / boardSize;
        return {static_cast<float>(index % boardSize), static_cast<float>(indexRow)};
    }

    int row = 0;
    int col = 0;
    /// From 1.
    int step = 1;
    int num = 0;
    SmartReminderType srhType = SmartReminderType::LAST_FREE_NUM;
    SmartReminderHighLightType srHighLightType = SmartReminderHighLightType::H_ROW;
    Cell* hintCell = nullptr;
    /// Lit, while the rest of the board is dark.
    std::vector<SRCellPositionData> puzzleBoardCells{};
    /// Green: the digits that are the reason.
    std::vector<Cell*> specialHighLihtCells{};
    /// The indices of the framed cells.
    std::vector<int> frameAreaBlocks{};
    /// The unit in which the digit has one place left.
    std::vector<SRCellPositionData> onlyForLastRemainingCellDatas{};
};
