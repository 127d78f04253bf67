#pragma once

#include <vector>

#include "puzzle/CageLayout.h"

namespace Pellorin::Sudoku {

// The game's cage layouts: connected cages of mostly two to five cells, each listed from its top-left cell.
std::vector<CageLayout> MakeCageLayouts(int seed);

}  // namespace Pellorin::Sudoku
