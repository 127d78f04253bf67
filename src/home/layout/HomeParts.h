#pragma once

#include "engine/Fwd.h"
#include "home/bars/LevelGauge.h"
#include "home/stats/StatsFigures.h"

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
void BuildStatsScreen(kit::Stage& stage);
void BuildSettings(kit::Stage& stage);
void BuildSharePopups(kit::Stage& stage);

/// Tiles that take the room left in a column: raised cards for the background, or else flat ones for a card.
StatsFigures BuildStatsFigures(Node& column, bool raised);
/// A column that takes the room left in a row.
LevelGauge BuildLevelGauge(Node& row, float fontSize);

}  // namespace Pellorin::Sudoku
