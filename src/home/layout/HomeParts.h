#pragma once

#include "engine/Fwd.h"
#include "home/bars/LevelGauge.h"

class BottomBar;

namespace kit {
class Stage;
}

// The pieces of `BuildHome`.
namespace Pellorin::Sudoku {

BottomBar& BuildBottomBar(kit::Stage& stage);
/// Returns the game's title, which the top bar shows and hides.
Node& BuildMainScreen(kit::Stage& stage, BottomBar& bottomBar);
void BuildTopBar(kit::Stage& stage, Node& gameName);
/// A column that takes the room left in a row.
LevelGauge BuildLevelGauge(Node& row, float fontSize);

}  // namespace Pellorin::Sudoku
