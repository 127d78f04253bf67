#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "play/hints/SRCells.h"

namespace Pellorin::Sudoku {
class PuzzleBoard;
class PuzzleData;
}  // namespace Pellorin::Sudoku

/// Finds a cell that one of three techniques settles, and leaves the board's selection on it.
///
/// It reasons from the digits on the board, right or wrong, but passes over any case that would end in a wrong one.
class SmartRemainderLogical {
public:
    using Cells = std::vector<std::vector<Pellorin::Sudoku::PuzzleBoardCell*>>;
    using UnitKind = SmartReminderHighLightType;

    /// The row, column or box that holds a cell.
    struct Unit {
        UnitKind kind;
        SRCellData through;
    };

    void Setup(const Pellorin::Sudoku::PuzzleData& apd, Cells ac, Pellorin::Sudoku::PuzzleBoard& pb);
    /// Lists the cells that the first two techniques try.
    void GetAllBlankCell();

    /// A unit has one empty cell.
    std::optional<SRCells> GetLastFreeNum();
    /// A cell's three units hold every digit but one.
    std::optional<SRCells> GetLastPossibleNum();
    /// A digit has one place left in a unit.
    std::optional<SRCells> GetLastRemaningNum();

    void AllCellDark();

    /// The digits that the unit lacks, ascending.
    std::vector<int> GetExileNums(Unit unit) const;
    std::vector<SRCellData> GetBlankBlocks(Unit unit) const;
    static bool NumInArea(const std::vector<int>& exileNums, int num);

private:
    std::vector<SRCellData> CellsOf(Unit unit) const;
    std::vector<Unit> AllUnits(UnitKind kind) const;
    int DigitAt(SRCellData cell) const;
    int IndexOf(SRCellData cell) const;
    SRCellPositionData ViewOf(SRCellData cell) const;
    /// Selects the cell, and begins a result for it.
    SRCells Examine(SRCellData cell, SmartReminderType type);

    std::optional<SRCells> FindLastRemaining(Unit unit);
    /// Whether every other blank cell of the unit sees `num`. The units through which they do go into `result`.
    bool CheckNumCanEnterBlankCell(SRCells& result, Unit unit, SRCellData blankCell, int num) const;
    void InsertPuzzleCellsAndSpecialCells(SRCells& result, Unit unit) const;
    void GetFrameInLastRemainingNumber(SRCells& result, Unit unit) const;

    std::vector<SRCellData> sRCellDatas;
    const Pellorin::Sudoku::PuzzleData* activePuzzleData = nullptr;
    Cells activeCells;
    Pellorin::Sudoku::PuzzleBoard* puzzleBoard = nullptr;
};
