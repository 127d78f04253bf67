#pragma once

#include <vector>

#include "puzzle/CageLayout.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/generator/WorkingBoard.h"

namespace Pellorin::Sudoku {

// Solves one solution's puzzles under one layout and one digit shift, by singles and cage combinations alone.
// It never guesses, so whatever it solves has exactly one solution.
class KillerSolver {
public:
    KillerSolver(const PuzzleFile& solution, const CageLayout& layout, int shiftAmount);

    // True when the numbers on the board lead to the solution. The board is left as it was.
    bool CanSolve(WorkingBoard& board) const;

private:
    struct SummedCage {
        Cage cells;
        std::vector<NumberSet> combinations;  // the sets of stored values whose shown digits make the cage's sum
    };

    static bool Narrow(const SummedCage& cage, WorkingBoard& board);
    static bool IsOpen(NumberSet missing, const Cage& cells, const WorkingBoard& board);

    std::vector<SummedCage> cages;
};

}  // namespace Pellorin::Sudoku
