#pragma once

#include <string_view>
#include <vector>

// What the text forms of puzzles, cage layouts and library files have in common.
namespace Pellorin::Sudoku::PuzzleText {

// The pieces between separators, without the white space around them. Empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Throws PuzzleError unless the whole entry is a decimal integer.
int ParseInt(std::string_view entry);

// Throws PuzzleError, naming `what`, unless lowest <= value <= highest.
int RequireInRange(int value, int lowest, int highest, std::string_view what);

}  // namespace Pellorin::Sudoku::PuzzleText
