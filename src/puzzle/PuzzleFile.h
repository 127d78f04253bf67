#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pellorin::Sudoku {

inline constexpr int MAX_BOARD_SIZE = 16;

// Throws PuzzleError unless boxes of this shape make a board that the game can show.
void RequireBoxShape(int boxRows, int boxCols);

// The digit, from 1 to the board size, that a stored value shows under a digit shift.
constexpr int ShownDigit(int value, int shiftAmount, int boardSize) {
    return (value + shiftAmount % boardSize + boardSize) % boardSize + 1;
}

// One puzzle as it ships: "seed,boxRows,boxCols," and then each cell's solution value, with "t" before a given.
struct PuzzleFile {
    struct Cell {
        int value = 0;  // counted from 0, before any digit shift
        bool isGiven = false;
    };

    int seed = 0;
    int boxRows = 0;
    int boxCols = 0;
    std::vector<Cell> cells;  // row by row

    // Throws PuzzleError when the text is malformed.
    static PuzzleFile Parse(std::string_view text);
    std::string ToText() const;

    int BoardSize() const { return boxRows * boxCols; }
    int ClueCount() const;
};

}  // namespace Pellorin::Sudoku
