/*
 * Searches by trial and rollback: Solve picks a cell, and Branch tries its candidates in turn,
 * fills in the singles that follow and calls Solve again, until the board is full or a dead end
 * shows.
 */
#include "puzzle/generator/BoardSolver.h"

#include "puzzle/generator/Strategies.h"

namespace Pellorin::Sudoku {

using enum SolveBoardResult;

BoardSolver::BoardSolver(WorkingBoard& board, platform::Random& random, std::function<bool()> shouldGiveUp)
    : board(board), random(random), shouldGiveUp(std::move(shouldGiveUp)) {}

SolveBoardResult BoardSolver::Solve(bool onlyOneSolution) {
    if (shouldGiveUp && shouldGiveUp()) return FailAll;
    if (board.IsFull()) return Success;
    return Branch(PickMostConstrainedCell(board, random), onlyOneSolution);
}

SolveBoardResult BoardSolver::Branch(int cellIndex, bool onlyOneSolution) {
    bool solved = false;
    for (int number : board.At(cellIndex).Candidates()) {
        board.BeginUndo();
        board.SetNumber(cellIndex, number);
        const SolveBoardResult below = PlaceAllSingles(board) ? Solve(onlyOneSolution) : Fail;
        // Returns with the undo step still open, because EndUndo would take the solution off the
        // board.
        if (below == Success && !onlyOneSolution) return Success;
        board.EndUndo();

        // If 3 and 7 both lead to a solution, the first sets `solved` and the second ends the
        // search with FailAll.
        if (below == FailAll || (below == Success && solved)) return FailAll;
        if (below == Success) solved = true;
    }
    return solved ? Success : Fail;
}

int PickMostConstrainedCell(const WorkingBoard& board, platform::Random& random) {
    const auto cells = board.MostConstrainedCells();
    return cells[random.Range(0, static_cast<int>(cells.size()))];
}

}  // namespace Pellorin::Sudoku
