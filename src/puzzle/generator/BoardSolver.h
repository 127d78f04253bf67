#pragma once

#include <functional>

#include "platform/Random.h"
#include "puzzle/generator/WorkingBoard.h"

namespace Pellorin::Sudoku {

// FailAll ends the whole search: it was given up, or it found a second solution where one was wanted.
enum class SolveBoardResult { Success, Fail, FailAll };

// A backtracking search that always branches on a cell with the fewest possible numbers.
class BoardSolver {
public:
    // `shouldGiveUp` is asked once at every branch.
    BoardSolver(WorkingBoard& board, platform::Random& random, std::function<bool()> shouldGiveUp = {});

    // Leaves the first solution on the board. With `onlyOneSolution` it leaves the board as it was,
    // and succeeds only if there is no second solution.
    SolveBoardResult Solve(bool onlyOneSolution);

private:
    SolveBoardResult Branch(int cellIndex, bool onlyOneSolution);

    WorkingBoard& board;
    platform::Random& random;
    std::function<bool()> shouldGiveUp;
};

// One of the empty cells with the fewest possible numbers, each as likely as the others. The board must not be full.
int PickMostConstrainedCell(const WorkingBoard& board, platform::Random& random);

}  // namespace Pellorin::Sudoku
