#pragma once

#include "engine/Fwd.h"

namespace Pellorin::Sudoku {

/// The player's level, with a bar for the way to the next one.
struct LevelGauge {
    void Refresh() const;

    Slider* levelProgressBar = nullptr;
    Text* levelText = nullptr;
    Text* curExpTxt = nullptr;
};

}  // namespace Pellorin::Sudoku
