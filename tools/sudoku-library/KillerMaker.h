#pragma once

#include <optional>
#include <vector>

#include "puzzle/CageLayout.h"
#include "puzzle/PuzzleFile.h"

namespace Pellorin::Sudoku {

struct KillerRecipe {
    int fewestClues = 0;
    int mostClues = 0;
};

// A puzzle that its givens alone do not settle, and that singles and cage combinations solve under every layout
// that fits it and every digit shift. Nothing when this seed's puzzle does not meet the recipe.
std::optional<PuzzleFile> MakeKillerPuzzle(const KillerRecipe& recipe, const std::vector<CageLayout>& layouts,
                                           int seed);

}  // namespace Pellorin::Sudoku
