#pragma once

#include <optional>

#include "puzzle/PuzzleFile.h"
#include "puzzle/generator/WorkingBoard.h"

namespace Pellorin::Sudoku {

// What solving takes. No grade ever needs a guess.
enum class Grade {
    Singles,
    Hard,    // singles get stuck once or twice; pairs, pointing or box-line reductions free them
    Expert,  // singles get stuck again and again, or only triples or quads free them
};

struct ClassicRecipe {
    int boxRows = 3;
    int boxCols = 3;
    Grade grade = Grade::Singles;
    int fewestClues = 0;
    int mostClues = 0;
};

// Nothing when this seed's puzzle does not meet the recipe.
std::optional<PuzzleFile> MakeClassicPuzzle(const ClassicRecipe& recipe, int seed);

// A solved board with every cell given.
PuzzleFile MakeSolution(int boxRows, int boxCols, int seed);

void PlaceGivens(const PuzzleFile& puzzle, WorkingBoard& board);

}  // namespace Pellorin::Sudoku
