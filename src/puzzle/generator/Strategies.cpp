/*
 * Finds what a person's solving techniques allow on a board, and fills in singles quickly for the
 * solver. FindDeductions picks a search that only reads the board and returns placements and
 * eliminations as data; nothing changes until ApplyTo runs. Naked and hidden groups share
 * ForEachGroup, fed with candidates by position or positions by number, while pointing pairs and
 * box line reductions share FindConfinedNumbers. PlaceAllSingles takes another path: it writes to
 * the board at once and reports only whether a contradiction turned up.
 */
#include "puzzle/generator/Strategies.h"

#include <algorithm>
#include <array>

namespace Pellorin::Sudoku {
namespace {

using Cell = WorkingBoard::Cell;
using CellList = WorkingBoard::CellList;
using Deductions = std::vector<Deduction>;

// Member pointers let one search run over rows, columns and boxes: `units` fetches the cell lists,
// and `indexOfCell` tells which unit of this kind a cell is in.
struct UnitKind {
    std::string_view name;
    const std::vector<CellList>& (WorkingBoard::*units)() const;
    int Cell::*indexOfCell;
};

constexpr UnitKind ROWS{"row", &WorkingBoard::RowCells, &Cell::row};
constexpr UnitKind COLS{"col", &WorkingBoard::ColCells, &Cell::col};
constexpr UnitKind BOXES{"box", &WorkingBoard::BoxCells, &Cell::boxIndex};

struct Unit {
    std::string_view name;
    int index;
    const CellList& cells;

    // A deduction, as yet without consequences, about the cells at these positions of the unit.
    Deduction Pattern(NumberSet positions) const {
        Deduction deduction{name, index, {}, {}, {}};
        for (int position : positions) deduction.cells.push_back(cells[position]);
        return deduction;
    }
};

Unit GetUnit(const WorkingBoard& board, const UnitKind& kind, int index) {
    return {kind.name, index, (board.*kind.units)()[index]};
}

template <typename Visit>
void ForEachUnit(const WorkingBoard& board, Visit visit) {
    for (const UnitKind& kind : {ROWS, COLS, BOXES}) {
        for (int index = 0; index < board.Size(); ++index) visit(GetUnit(board, kind, index));
    }
}

std::vector<NumberSet> CandidatesByPosition(const WorkingBoard& board, const Unit& unit) {
    std::vector<NumberSet> candidates;
    for (int cellIndex : unit.cells) candidates.push_back(board.At(cellIndex).Candidates());
    return candidates;
}

std::vector<NumberSet> PositionsByNumber(const WorkingBoard& board, const Unit& unit) {
    std::vector<NumberSet> positions(unit.cells.size());
    for (int position = 0; position < board.Size(); ++position) {
        for (int number : board.At(unit.cells[position]).Candidates()) positions[number].Add(position);
    }
    return positions;
}

// Visits every choice of `size` non-empty sets that hold just `size` members between them.
template <typename Visit>
void ForEachGroup(const std::vector<NumberSet>& sets, int size, const Visit& visit, int first = 0,
                  NumberSet chosen = {}, NumberSet members = {}) {
    // The union only grows, so a branch over the limit can be cut. For size 2 and the sets {1,4},
    // {1,4} and {1,4,6}, the first two are visited together; adding the third to either makes 3
    // members and stops.
    if (members.Count() > size) return;
    if (chosen.Count() == size) return visit(chosen, members);
    for (int next = first; next < std::ssize(sets); ++next) {
        // A filled cell or a placed number would otherwise join a group without adding a member,
        // and one cell with two candidates could pass for a pair.
        if (sets[next].IsEmpty()) continue;
        ForEachGroup(sets, size, visit, next + 1, chosen | NumberSet::Of(next), members | sets[next]);
    }
}

void Eliminate(Deduction& deduction, const WorkingBoard& board, int cellIndex, NumberSet numbers) {
    // Limited to numbers still open in the cell, so an empty elimination list means that the
    // pattern changes nothing.
    for (int number : board.At(cellIndex).Candidates() & numbers) deduction.eliminations.push_back({cellIndex, number});
}

void KeepIfUseful(Deductions& found, Deduction deduction) {
    // Without this test, Grader would take a spent pattern for progress and find it again round
    // after round.
    if (!deduction.eliminations.empty()) found.push_back(std::move(deduction));
}

Deductions FindHiddenSingles(const WorkingBoard& board) {
    Deductions found;
    ForEachUnit(board, [&](const Unit& unit) {
        ForEachGroup(PositionsByNumber(board, unit), 1, [&](NumberSet numbers, NumberSet positions) {
            found.push_back(unit.Pattern(positions));
            found.back().placements.push_back({unit.cells[positions.Lowest()], numbers.Lowest()});
        });
    });
    return found;
}

// Cells that share as many numbers as they are keep those numbers from the rest of their unit.
Deductions FindNakedGroups(const WorkingBoard& board, int size) {
    Deductions found;
    ForEachUnit(board, [&](const Unit& unit) {
        ForEachGroup(CandidatesByPosition(board, unit), size, [&](NumberSet positions, NumberSet numbers) {
            Deduction deduction = unit.Pattern(positions);
            for (int other : NumberSet::Below(board.Size()) - positions) {
                // If two cells hold just 2 and 5, the other cells of the unit lose 2 and 5.
                Eliminate(deduction, board, unit.cells[other], numbers);
            }
            KeepIfUseful(found, std::move(deduction));
        });
    });
    return found;
}

// Numbers that fit only as many cells as they are leave no room there for other numbers.
Deductions FindHiddenGroups(const WorkingBoard& board, int size) {
    Deductions found;
    ForEachUnit(board, [&](const Unit& unit) {
        ForEachGroup(PositionsByNumber(board, unit), size, [&](NumberSet numbers, NumberSet positions) {
            Deduction deduction = unit.Pattern(positions);
            for (int position : positions) {
                // If 2 and 5 fit only two cells, with candidates {2,5,7} and {2,5,8}, those cells
                // lose 7 and 8.
                Eliminate(deduction, board, unit.cells[position], NumberSet::Below(board.Size()) - numbers);
            }
            KeepIfUseful(found, std::move(deduction));
        });
    });
    return found;
}

// A number whose places in a `source` unit all lie in one `target` unit cannot go elsewhere in that target.
void FindConfinedNumbers(const WorkingBoard& board, const UnitKind& source, const UnitKind& target, Deductions& found) {
    for (int index = 0; index < board.Size(); ++index) {
        const Unit unit = GetUnit(board, source, index);
        const auto positions = PositionsByNumber(board, unit);
        for (int number = 0; number < board.Size(); ++number) {
            NumberSet targets;
            for (int position : positions[number]) targets.Add(board.At(unit.cells[position]).*target.indexOfCell);
            // No target at all means that the number has no open place in the source, as when it
            // is already placed. Several targets mean that it is not confined.
            if (!targets.IsSingle()) continue;

            Deduction deduction = unit.Pattern(positions[number]);
            for (int other : GetUnit(board, target, targets.Lowest()).cells) {
                // Cells shared with the source are where the number must go, so they keep it. If 4
                // fits box 0 only in row 1, it leaves the cells of row 1 outside box 0.
                if (board.At(other).*source.indexOfCell == index) continue;
                Eliminate(deduction, board, other, NumberSet::Of(number));
            }
            KeepIfUseful(found, std::move(deduction));
        }
    }
}

Deductions FindPointingPairs(const WorkingBoard& board) {
    Deductions found;
    for (const UnitKind& lines : {ROWS, COLS}) FindConfinedNumbers(board, BOXES, lines, found);
    return found;
}

Deductions FindBoxLineReductions(const WorkingBoard& board) {
    Deductions found;
    for (const UnitKind& lines : {ROWS, COLS}) FindConfinedNumbers(board, lines, BOXES, found);
    return found;
}

// The two sweeps below are the solver's inner loop, so they record nothing and allocate nothing.
enum class Sweep { NothingFound, Placed, Contradiction };

Sweep SweepNakedSingles(WorkingBoard& board) {
    Sweep result = Sweep::NothingFound;
    for (int cellIndex = 0; cellIndex < board.CellCount(); ++cellIndex) {
        const Cell& cell = board.At(cellIndex);
        if (cell.HasNumber()) continue;
        if (cell.possibleNumbers.IsEmpty()) return Sweep::Contradiction;
        if (!cell.possibleNumbers.IsSingle()) continue;
        board.SetNumber(cellIndex, cell.possibleNumbers.Lowest());
        result = Sweep::Placed;
    }
    return result;
}

Sweep SweepHiddenSingles(WorkingBoard& board, const CellList& unit) {
    NumberSet placed, once, twice;
    for (int cellIndex : unit) {
        const Cell& cell = board.At(cellIndex);
        if (cell.HasNumber()) placed.Add(cell.number);
        // `twice` has to see `once` as it was before this cell. Candidates {1,2}, {2,3} and {3}
        // end with once {1,2,3} and twice {2,3}, so 1 has a single place.
        twice |= once & cell.Candidates();
        once |= cell.Candidates();
    }
    if ((placed | once) != NumberSet::Below(board.Size())) return Sweep::Contradiction;
    if (once == twice) return Sweep::NothingFound;

    for (int cellIndex : unit) {
        const NumberSet onlyHere = board.At(cellIndex).Candidates() - twice;
        // If two numbers fit only here, the lower one is placed and a later sweep reports the
        // contradiction for the other.
        if (!onlyHere.IsEmpty()) board.SetNumber(cellIndex, onlyHere.Lowest());
    }
    return Sweep::Placed;
}

Sweep SweepHiddenSingles(WorkingBoard& board) {
    Sweep result = Sweep::NothingFound;
    for (const auto* units : {&board.BoxCells(), &board.RowCells(), &board.ColCells()}) {
        for (const CellList& unit : *units) {
            // max relies on the order of the enumerators: Placed is kept when later units find
            // nothing, and Contradiction beats both.
            result = std::max(result, SweepHiddenSingles(board, unit));
            if (result == Sweep::Contradiction) return result;
        }
    }
    return result;
}

}  // namespace

bool Deduction::ApplyTo(WorkingBoard& board) const {
    const auto isOpen = [&](const Change& change) {
        return board.At(change.cellIndex).Candidates().Has(change.number);
    };
    // Asked before the changes are made, since afterwards none of them would be open.
    const bool isNews = std::ranges::any_of(placements, isOpen) || std::ranges::any_of(eliminations, isOpen);
    for (const Change& change : placements) board.SetNumber(change.cellIndex, change.number);
    for (const Change& change : eliminations) board.RemovePossibleNumber(change.cellIndex, change.number);
    return isNews;
}

std::vector<Deduction> FindDeductions(const WorkingBoard& board, Strategy strategy) {
    switch (strategy) {
        case Strategy::HiddenSingle: return FindHiddenSingles(board);
        case Strategy::NakedPair: return FindNakedGroups(board, 2);
        case Strategy::NakedTriple: return FindNakedGroups(board, 3);
        case Strategy::NakedQuad: return FindNakedGroups(board, 4);
        case Strategy::HiddenPair: return FindHiddenGroups(board, 2);
        case Strategy::HiddenTriple: return FindHiddenGroups(board, 3);
        case Strategy::HiddenQuad: return FindHiddenGroups(board, 4);
        case Strategy::PointingPair: return FindPointingPairs(board);
        case Strategy::BoxLineReduction: return FindBoxLineReductions(board);
        case Strategy::RandomPlacement: break;
    }
    return {};
}

// Unlike the solver's sweep, this returns the filled cells for counting and logging, and passes
// over a cell without candidates instead of reporting it.
WorkingBoard::CellList PlaceNakedSingles(WorkingBoard& board) {
    CellList filled;
    for (int cellIndex = 0; cellIndex < board.CellCount(); ++cellIndex) {
        const NumberSet candidates = board.At(cellIndex).Candidates();
        if (!candidates.IsSingle()) continue;
        board.SetNumber(cellIndex, candidates.Lowest());
        filled.push_back(cellIndex);
    }
    return filled;
}

// Hidden singles are looked for only when no naked single is left, and a placement of either sort
// starts the loop again. It ends because such a round fills at least one cell. True does not mean
// that the board is full. After false, the numbers placed so far stay on the board, and
// BoardSolver undoes them.
bool PlaceAllSingles(WorkingBoard& board) {
    Sweep result = Sweep::Placed;
    while (result == Sweep::Placed) {
        result = SweepNakedSingles(board);
        if (result == Sweep::NothingFound) result = SweepHiddenSingles(board);
    }
    return result != Sweep::Contradiction;
}

}  // namespace Pellorin::Sudoku
