#pragma once

#include "play/daily/DailyManager.h"

namespace kit {
class Stage;
}

namespace Pellorin::Sudoku {

/// The daily challenge: its manager, the calendar, the cup list and the rules.
void BuildDailyChallenge(kit::Stage& stage);

/// The screen "daily". Returns what the manager drives on it.
DailyManager::View BuildCalendarScreen(kit::Stage& stage);
void BuildCupListScreen(kit::Stage& stage);

}  // namespace Pellorin::Sudoku
