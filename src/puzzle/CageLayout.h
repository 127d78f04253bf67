#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Pellorin::Sudoku {

// Cell indices, row * 9 + column. The first cell shows the cage's sum.
using Cage = std::vector<int>;

// The cages of a Killer board. As text, "|" separates the cages and "," the cells of a cage.
struct CageLayout {
    static constexpr int BOARD_SIZE = 9;
    static constexpr int CELL_COUNT = BOARD_SIZE * BOARD_SIZE;
    // How many layouts ship with the game.
    static constexpr int LAYOUT_COUNT = 40;

    // Gives the correct digit of the cell with this index.
    using DigitAt = std::function<int(int cellIndex)>;

    std::vector<Cage> cages;

    // Throws PuzzleError unless the text covers every cell exactly once.
    static CageLayout Parse(std::string_view text);
    std::string ToText() const;

    // True when no cage would hold the same digit twice.
    bool Fits(const DigitAt& digitAt) const;
};

}  // namespace Pellorin::Sudoku
