/*
 * Searches the board for a blank cell whose digit can be explained by one of three arguments, and
 * gathers the cells that illustrate it. `Setup` must come first, because the searches read the
 * puzzle, cell views and board it stores. `GetAllBlankCell` then lists the blanks for
 * `GetLastFreeNum` and `GetLastPossibleNum`, while `GetLastRemaningNum` scans the units by itself.
 * They all build on `CellsOf`, which turns a row, column or box into its cells. Each search
 * returns its first match, or nothing.
 */
#include "play/hints/SmartRemainderLogical.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "platform/Log.h"
#include "play/board/PuzzleBoard.h"
#include "play/board/PuzzleBoardCell.h"
#include "puzzle/PuzzleData.h"

using namespace Pellorin::Sudoku;
using enum SmartReminderHighLightType;
using enum SmartReminderType;

namespace {

using Unit = SmartRemainderLogical::Unit;
using UnitKind = SmartRemainderLogical::UnitKind;

struct UnitTraits {
    /// The units through which a cell of this one may see a digit, in the order they are tried.
    std::array<UnitKind, 2> crossedBy;
    /// For the log.
    std::string_view name, title, phase;
};

// The table follows the order of the enum: row, column, box. `H_OTHER` has no entry, and `at`
// throws for it.
const UnitTraits& TraitsOf(UnitKind kind) {
    static constexpr std::array<UnitTraits, 3> TRAITS{{{{H_BOX, H_COL}, "row", "Row", "row handle"},
                                                       {{H_ROW, H_BOX}, "col", "Col", "col handle"},
                                                       {{H_ROW, H_COL}, "box", "Box", "box handle-"}}};
    return TRAITS.at(static_cast<std::size_t>(kind));
}

std::string LabelOf(Unit unit) {
    const auto [row, col] = unit.through;
    if (unit.kind == H_BOX) return fmt::format("box {}, {} :", row, col);
    return fmt::format("{} {}:", TraitsOf(unit.kind).name, unit.kind == H_ROW ? row : col);
}

}  // namespace

// The puzzle and the board are kept by address, so both must outlive this object or be replaced by
// another `Setup`.
void SmartRemainderLogical::Setup(const PuzzleData& apd, Cells ac, PuzzleBoard& pb) {
    activePuzzleData = &apd;
    activeCells = std::move(ac);
    puzzleBoard = &pb;
}

// The list is a snapshot in row order. Call this again after the board changes, or the first two
// searches will try cells that are no longer blank.
void SmartRemainderLogical::GetAllBlankCell() {
    sRCellDatas.clear();
    for (const Unit row : AllUnits(H_ROW)) std::ranges::copy(GetBlankBlocks(row), std::back_inserter(sRCellDatas));
}

std::optional<SRCells> SmartRemainderLogical::GetLastFreeNum() {
    for (const SRCellData blank : sRCellDatas) {
        // `Examine` moves the board's selection to each candidate, before it is known to fit. On a
        // match the last one selected is the cell returned.
        SRCells result = Examine(blank, LAST_FREE_NUM);
        // A box holding 1 to 8 lacks {9}, which matches if 9 is the correct digit. A row holding 1
        // to 7 and a second 7 has one blank but lacks {8, 9}, so it is passed over.
        for (const UnitKind kind : {H_ROW, H_COL, H_BOX}) {
            // Lacking just this digit, the unit has no other blank cell either.
            if (GetExileNums({kind, blank}) != std::vector{result.num}) continue;
            std::vector<SRCellData> cells = CellsOf({kind, blank});
            // The blank goes to the end of the lit and framed lists, while the other cells keep
            // their order.
            std::stable_partition(cells.begin(), cells.end(), [&](SRCellData cell) { return cell != blank; });
            for (const SRCellData cell : cells) {
                result.puzzleBoardCells.push_back(ViewOf(cell));
                result.frameAreaBlocks.push_back(IndexOf(cell));
            }
            result.srHighLightType = kind;
            return result;
        }
    }
    return std::nullopt;
}

// Collects the different digits that the blank sees through its box, row and column. If the box
// shows 1 to 5, the row adds 6 and 7 and the column adds 8, then eight of nine digits are seen and
// 9 remains. The unit kind stays at its default, since no single unit carries the argument.
std::optional<SRCells> SmartRemainderLogical::GetLastPossibleNum() {
    for (const SRCellData blank : sRCellDatas) {
        SRCells result = Examine(blank, LAST_POSSIBLE_NUM);
        result.frameAreaBlocks = {IndexOf(blank)};
        std::vector<int> seen;
        for (const UnitKind kind : {H_BOX, H_ROW, H_COL}) {
            for (const SRCellData cell : CellsOf({kind, blank})) {
                if (cell == blank) continue;
                result.puzzleBoardCells.push_back(ViewOf(cell));
                // A digit seen twice is marked green just at its first cell, box before row before
                // column. The cell itself was already listed as lit, and one shared by the box and
                // a line is listed twice.
                if (DigitAt(cell) == PuzzleData::NO_NUMBER || NumInArea(seen, DigitAt(cell))) continue;
                seen.push_back(DigitAt(cell));
                result.specialHighLihtCells.push_back(ViewOf(cell).puzzleBoardCell);
            }
        }
        // The count alone is not enough: a misplaced copy of the correct digit could be among
        // those seen, and the remaining digit would then be wrong.
        if (std::ssize(seen) == activePuzzleData->boardSize - 1 && !NumInArea(seen, result.num)) return result;
    }
    return std::nullopt;
}

std::optional<SRCells> SmartRemainderLogical::GetLastRemaningNum() {
    for (const UnitKind kind : {H_ROW, H_COL, H_BOX}) {
        Log::Info("{}", TraitsOf(kind).phase);
        for (const Unit unit : AllUnits(kind)) {
            if (auto result = FindLastRemaining(unit)) return result;
        }
    }
    Log::Info("~:box handle");
    return std::nullopt;
}

std::optional<SRCells> SmartRemainderLogical::FindLastRemaining(Unit unit) {
    const std::vector<int> missing = GetExileNums(unit);
    for (const SRCellData blank : GetBlankBlocks(unit)) {
        const int num = activePuzzleData->GetCorrectNumber(blank.cellRow, blank.cellColl);
        SRCells reasons;
        // The correct digit may already stand wrongly elsewhere in the unit, so it must be missing
        // before its places are counted. `reasons` is new for each blank, so cells from a rejected
        // one do not leak into the result.
        if (!NumInArea(missing, num) || !CheckNumCanEnterBlankCell(reasons, unit, blank, num)) continue;

        Log::Info("{} {} Blank cell [{}, {}] can enter num {}", LabelOf(unit), TraitsOf(unit.kind).title, blank.cellRow,
                  blank.cellColl, num);
        // Here the selection moves just once, after the candidate has passed.
        SRCells result = Examine(blank, LAST_REMANING_NUM);
        result.srHighLightType = unit.kind;
        result.puzzleBoardCells = std::move(reasons.puzzleBoardCells);
        result.specialHighLihtCells = std::move(reasons.specialHighLihtCells);
        GetFrameInLastRemainingNumber(result, unit);
        return result;
    }
    return std::nullopt;
}

// Counts the blanks of the unit that could still take `num`. Say a row has blanks in columns 0, 4
// and 8 and `num` is 7: if the box of the second and the column of the third hold a 7, the count
// stays 1 and column 0 is settled. On false, `result` may already hold some reasons, so the caller
// must discard it.
bool SmartRemainderLogical::CheckNumCanEnterBlankCell(SRCells& result, Unit unit, SRCellData blankCell, int num) const {
    const UnitTraits& traits = TraitsOf(unit.kind);
    const std::string label = LabelOf(unit);
    Log::Info("{} CheckNumCanEnterBlankCellIn{} num {} can enter cell [{}, {}]", label, traits.title, num,
              blankCell.cellRow, blankCell.cellColl);
    result.Clear();
    result.num = num;
    // Starts at 1 for `blankCell` itself, which the loop skips.
    int openCells = 1;
    for (const SRCellData other : GetBlankBlocks(unit)) {
        if (other == blankCell) continue;
        // A unit holds the digit when the digit is not among those it lacks.
        const auto holdsNum = [&](UnitKind kind) { return !NumInArea(GetExileNums({kind, other}), num); };
        const auto blocker = std::ranges::find_if(traits.crossedBy, holdsNum);
        if (blocker == traits.crossedBy.end()) {
            ++openCells;
            continue;
        }
        Log::Info("{} check {} cant entype at [{}, {}]", label, TraitsOf(*blocker).name, other.cellRow, other.cellColl);
        // The first blocking unit is enough as a reason. Two blanks blocked by the same unit add
        // its cells twice.
        InsertPuzzleCellsAndSpecialCells(result, {*blocker, other});
    }
    Log::Info("{} can enter count {}:~", label, openCells);
    return openCells == 1;
}

// Relies on `result.num` being set beforehand, as it decides which cells count as reasons.
void SmartRemainderLogical::InsertPuzzleCellsAndSpecialCells(SRCells& result, Unit unit) const {
    for (const SRCellData cell : CellsOf(unit)) {
        result.puzzleBoardCells.push_back(ViewOf(cell));
        if (DigitAt(cell) == result.num) result.specialHighLihtCells.push_back(ViewOf(cell).puzzleBoardCell);
    }
}

void SmartRemainderLogical::GetFrameInLastRemainingNumber(SRCells& result, Unit unit) const {
    for (const SRCellData cell : CellsOf(unit)) {
        result.frameAreaBlocks.push_back(IndexOf(cell));
        result.onlyForLastRemainingCellDatas.push_back(ViewOf(cell));
    }
}

void SmartRemainderLogical::AllCellDark() {
    for (const auto& row : activeCells) std::ranges::for_each(row, &PuzzleBoardCell::CellToDark);
}

// Starts from 1 to the board size and strikes out what the unit holds. A repeated digit strikes
// out one number, so a unit can lack more digits than it has blanks.
std::vector<int> SmartRemainderLogical::GetExileNums(Unit unit) const {
    std::vector<int> missing(activePuzzleData->boardSize);
    std::iota(missing.begin(), missing.end(), 1);
    for (const SRCellData cell : CellsOf(unit)) std::erase(missing, DigitAt(cell));
    return missing;
}

std::vector<SRCellData> SmartRemainderLogical::GetBlankBlocks(Unit unit) const {
    std::vector<SRCellData> cells = CellsOf(unit);
    std::erase_if(cells, [&](SRCellData cell) { return DigitAt(cell) != PuzzleData::NO_NUMBER; });
    return cells;
}

bool SmartRemainderLogical::NumInArea(const std::vector<int>& exileNums, int num) {
    return std::ranges::find(exileNums, num) != exileNums.end();
}

// Treats each kind of unit as a block of rows by columns: 1 by 9 for a row, 9 by 1 for a column
// and 3 by 3 for a box on a 9-cell board with 3-row boxes. Integer division snaps the given cell
// to the block's first. For the box through (4, 7) that is (3, 6), and place 5 is then (4, 8).
// `boxRows` must divide the board size.
std::vector<SRCellData> SmartRemainderLogical::CellsOf(Unit unit) const {
    const PuzzleData& puzzle = *activePuzzleData;
    const int rows = unit.kind == H_BOX ? puzzle.boxRows : (unit.kind == H_ROW ? 1 : puzzle.boardSize);
    const int cols = puzzle.boardSize / rows;
    const SRCellData first{unit.through.cellRow / rows * rows, unit.through.cellColl / cols * cols};
    std::vector<SRCellData> cells;
    for (int place = 0; place < puzzle.boardSize; ++place) {
        cells.push_back({first.cellRow + place / cols, first.cellColl + place % cols});
    }
    return cells;
}

std::vector<Unit> SmartRemainderLogical::AllUnits(UnitKind kind) const {
    const PuzzleData& puzzle = *activePuzzleData;
    const int boxesAcross = puzzle.boardSize / puzzle.boxCols;
    std::vector<Unit> units;
    for (int index = 0; index < puzzle.boardSize; ++index) {
        // On a 6-cell board with boxes of 2 rows and 3 columns, two boxes lie side by side, and
        // index 3 gives the corner (2, 3).
        const SRCellData boxCorner{index / boxesAcross * puzzle.boxRows, index % boxesAcross * puzzle.boxCols};
        // The diagonal crosses every row and every column once.
        units.push_back({kind, kind == H_BOX ? boxCorner : SRCellData{index, index}});
    }
    return units;
}

int SmartRemainderLogical::DigitAt(SRCellData cell) const {
    return activePuzzleData->GetNumber(cell.cellRow, cell.cellColl);
}

int SmartRemainderLogical::IndexOf(SRCellData cell) const {
    return SRCells::GetCellArrayIndex(cell.cellRow, cell.cellColl, activePuzzleData->boardSize);
}

// The views are indexed without a bounds check, so the grid given to `Setup` must cover the whole
// board.
SRCellPositionData SmartRemainderLogical::ViewOf(SRCellData cell) const {
    return {cell.cellRow, cell.cellColl, activeCells[cell.cellRow][cell.cellColl]};
}

// The digit comes from the puzzle's solution, not from the argument being tried, so each search
// still has to prove it. The step starts at 1 and the lists start empty.
SRCells SmartRemainderLogical::Examine(SRCellData cell, SmartReminderType type) {
    const auto [row, col] = cell;
    puzzleBoard->SetCellSelectedWithouUpdate(row, col);
    return {.row = row,
            .col = col,
            .num = activePuzzleData->GetCorrectNumber(row, col),
            .srhType = type,
            .hintCell = ViewOf(cell).puzzleBoardCell};
}
