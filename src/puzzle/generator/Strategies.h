#pragma once

#include <string_view>
#include <vector>

#include "puzzle/generator/WorkingBoard.h"

namespace Pellorin::Sudoku {

// The solving techniques that a puzzle is graded by. Naked singles are always allowed, so they have no number.
enum class Strategy {
    HiddenSingle,
    NakedPair,
    NakedTriple,
    HiddenPair,
    HiddenTriple,
    NakedQuad,
    HiddenQuad,
    PointingPair,
    BoxLineReduction,
    RandomPlacement,
};
inline constexpr int STRATEGY_COUNT = static_cast<int>(Strategy::RandomPlacement) + 1;

// One pattern on the board, and what follows from it.
struct Deduction {
    struct Change {
        int cellIndex;
        int number;
    };

    std::string_view unitName;  // "row", "col" or "box"
    int unitIndex = 0;
    WorkingBoard::CellList cells;  // the cells that form the pattern
    std::vector<Change> placements;
    std::vector<Change> eliminations;

    // False when the board already shows all of it.
    bool ApplyTo(WorkingBoard& board) const;
};

// Every use of the strategy that would make progress on the board as it stands. None for RandomPlacement.
std::vector<Deduction> FindDeductions(const WorkingBoard& board, Strategy strategy);

// One sweep in row order. Returns the cells that it filled.
WorkingBoard::CellList PlaceNakedSingles(WorkingBoard& board);

// Places naked and hidden singles until none is left. False when that shows the board to have no solution.
bool PlaceAllSingles(WorkingBoard& board);

}  // namespace Pellorin::Sudoku
