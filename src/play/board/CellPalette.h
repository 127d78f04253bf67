#pragma once

#include "engine/Color.h"

namespace Pellorin::Sudoku {

/// The active theme's colours for cells, looked up once for a whole board.
struct CellPalette {
    static CellPalette OfActiveTheme();

    Color clueTextColor;
    Color placedTextColor;
    Color hintGivenTextColor;
    Color incorrectTextColor;
    Color noteTextColor;
    Color defaultColor;
    Color selectedPrimaryColor;
    Color selectedSecondaryColor;
    Color highlightedColor;
    Color incorrectBgColor;
    Color coverColor;
    Color waveColor;
    Color cageColor;
    Color cageSumColor;
    Color hintFrameColor;
};

}  // namespace Pellorin::Sudoku
