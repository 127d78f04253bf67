/*
 * Gathers the active theme's colours into one value, each looked up under its own key.
 */
#include "play/board/CellPalette.h"

#include "framework/theme/ThemeColor.h"

namespace Pellorin::Sudoku {

// The fields are named in the order in which the header declares them, as C++ requires, so a new
// colour goes in the same place in both. One left out here still compiles and keeps its default
// value.
CellPalette CellPalette::OfActiveTheme() {
    return {
        .clueTextColor = ThemeColor("puzzle_clue_text"),
        .placedTextColor = ThemeColor("puzzle_placed_text"),
        .hintGivenTextColor = ThemeColor("puzzle_hint_text"),
        .incorrectTextColor = ThemeColor("puzzle_incorrect_text"),
        .noteTextColor = ThemeColor("puzzle_note_text"),
        .defaultColor = ThemeColor("puzzle_cell"),
        .selectedPrimaryColor = ThemeColor("puzzle_selected_primary"),
        .selectedSecondaryColor = ThemeColor("puzzle_selected_secondary"),
        .highlightedColor = ThemeColor("puzzle_highlighted"),
        .incorrectBgColor = ThemeColor("puzzle_incorrect_bg"),
        .coverColor = ThemeColor("puzzle_cover"),
        .waveColor = ThemeColor("puzzle_wave"),
        .cageColor = ThemeColor("puzzle_cage"),
        .cageSumColor = ThemeColor("puzzle_cage_sum"),
        .hintFrameColor = ThemeColor("puzzle_hint_frame"),
    };
}

}  // namespace Pellorin::Sudoku
