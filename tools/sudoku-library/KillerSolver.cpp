/*
 * Judges whether a killer puzzle yields to deduction alone. The constructor lists, for each cage,
 * the number sets that make its sum. CanSolve then alternates placing singles with narrowing the
 * cages, where Narrow removes candidates and IsOpen tells it which sets still fit, until a pass
 * over the cages removes nothing. It works on the caller's board inside an undo bracket.
 */
#include "KillerSolver.h"

#include "puzzle/generator/Strategies.h"

namespace Pellorin::Sudoku {
namespace {

constexpr int SIZE = CageLayout::BOARD_SIZE;

// Each call starts above the value just taken, so {0, 2} is not found again as {2, 0} and no
// number repeats in a cage.
void CollectCombinations(int count, int sum, int shiftAmount, int firstValue, NumberSet chosen,
                         std::vector<NumberSet>& found) {
    if (count == 0) {
        if (sum == 0) found.push_back(chosen);
        return;
    }
    for (int value = firstValue; value < SIZE; ++value) {
        CollectCombinations(count - 1, sum - ShownDigit(value, shiftAmount, SIZE), shiftAmount, value + 1,
                            chosen | NumberSet::Of(value), found);
    }
}

}  // namespace

KillerSolver::KillerSolver(const PuzzleFile& solution, const CageLayout& layout, int shiftAmount) {
    for (const Cage& cells : layout.cages) {
        int sum = 0;
        for (int cellIndex : cells) sum += ShownDigit(solution.cells[cellIndex].value, shiftAmount, SIZE);
        cages.push_back({cells});
        CollectCombinations(static_cast<int>(cells.size()), sum, shiftAmount, 0, {}, cages.back().combinations);
    }
}

bool KillerSolver::CanSolve(WorkingBoard& board) const {
    board.BeginUndo();
    for (bool narrowed = true; narrowed;) {
        // A removal may leave new singles. Each further round has removed at least one candidate,
        // so the loop ends.
        PlaceAllSingles(board);
        narrowed = false;
        for (const SummedCage& cage : cages) narrowed |= Narrow(cage, board);
    }
    // Must be read before EndUndo takes the placed numbers back.
    const bool solved = board.IsFull();
    board.EndUndo();
    return solved;
}

// Takes from the cage's empty cells every number that is in none of the combinations still open.
bool KillerSolver::Narrow(const SummedCage& cage, WorkingBoard& board) {
    NumberSet placed;
    for (int cellIndex : cage.cells) {
        if (board.At(cellIndex).HasNumber()) placed.Add(board.At(cellIndex).number);
    }
    NumberSet usable;
    for (NumberSet combination : cage.combinations) {
        const NumberSet missing = combination - placed;
        // With 1 placed, {0, 1, 5} can stay and adds 0 and 5 to usable, while {0, 2, 4} drops out.
        if ((combination & placed) == placed && IsOpen(missing, cage.cells, board)) usable |= missing;
    }
    bool narrowed = false;
    for (int cellIndex : cage.cells) {
        for (int number : board.At(cellIndex).Candidates() - usable) {
            board.RemovePossibleNumber(cellIndex, number);
            narrowed = true;
        }
    }
    return narrowed;
}

// Every empty cell can take one of the missing numbers, and every missing number has a cell.
bool KillerSolver::IsOpen(NumberSet missing, const Cage& cells, const WorkingBoard& board) {
    // These tests are necessary, not sufficient: cells {0}, {0} and {0, 1, 2} pass for missing {0,
    // 1, 2}. A set kept in doubt only leaves candidates standing.
    NumberSet homeless = missing;
    for (int cellIndex : cells) {
        const WorkingBoard::Cell& cell = board.At(cellIndex);
        if (!cell.HasNumber() && !cell.possibleNumbers.Overlaps(missing)) return false;
        homeless = homeless - cell.Candidates();
    }
    return homeless.IsEmpty();
}

}  // namespace Pellorin::Sudoku
