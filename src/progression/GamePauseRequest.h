#pragma once

#include "engine/scene/Event.h"

namespace Pellorin::Sudoku {

/// How this floor reaches the game manager's pause: `RunWide<GamePauseRequest>()`.
struct GamePauseRequest {
    /// Pauses or resumes the game, without the pause popup.
    Event<> onToggle;
};

}  // namespace Pellorin::Sudoku
