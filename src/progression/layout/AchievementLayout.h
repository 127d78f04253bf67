#pragma once

#include "progression/achievements/AchievementManager.h"

namespace kit {
class Stage;
}

namespace Pellorin::Sudoku {

/// Returns the board, for the manager to fill.
AchievementManager::View BuildAchievementScreen(kit::Stage& stage);
void BuildAchievementDetailPopup(kit::Stage& stage);

}  // namespace Pellorin::Sudoku
