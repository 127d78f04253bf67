/*
 * Cuts text into trimmed pieces and turns them into checked whole numbers, with PuzzleError for
 * entries that do not fit.
 */
#include "puzzle/PuzzleText.h"

#include <fmt/core.h>

#include <charconv>

#include "puzzle/PuzzleError.h"

namespace Pellorin::Sudoku::PuzzleText {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\r\n";

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const size_t end = text.find(separator);
        // "a,,b," gives "a", "", "b" and "", and an empty text gives one empty piece. The pieces
        // are views, valid only while the caller's text lives.
        pieces.push_back(Trim(text.substr(0, end)));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

int ParseInt(std::string_view entry) {
    const std::string_view digits = Trim(entry);
    const char* const end = digits.data() + digits.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Text left over, as in "12x", shows in `stop`. A blank entry, a leading plus or a value too
    // large for int shows in `error`.
    if (error != std::errc() || stop != end) throw PuzzleError(fmt::format("\"{}\" is not a whole number", entry));
    return value;
}

int RequireInRange(int value, int lowest, int highest, std::string_view what) {
    if (value < lowest || value > highest) {
        throw PuzzleError(fmt::format("{} is {}, but must be from {} to {}", what, value, lowest, highest));
    }
    return value;
}

}  // namespace Pellorin::Sudoku::PuzzleText
