#pragma once

#include "play/GameManager.h"

namespace kit {
class Stage;
}

namespace Pellorin::Sudoku {

/// The screen "game" with its board, and the Killer manager. Returns what the game manager is to be made with.
GameManager::View BuildGameScreen(kit::Stage& stage);

}  // namespace Pellorin::Sudoku
