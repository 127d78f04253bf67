/*
 * Converts between the comma-separated text of a puzzle and its parts: a seed, the two box sides,
 * then a value for every cell. Parse checks each part before the next one depends on it and throws
 * PuzzleError at the first that fails. ToText writes the same form back.
 */
#include "puzzle/PuzzleFile.h"

#include <fmt/core.h>

#include <algorithm>

#include "puzzle/PuzzleError.h"
#include "puzzle/PuzzleText.h"

namespace Pellorin::Sudoku {
namespace {

constexpr int MIN_BOX_SIDE = 2;
constexpr size_t HEADER_ENTRIES = 3;
constexpr char GIVEN_MARK = 't';

PuzzleFile::Cell ParseCell(std::string_view entry, int boardSize) {
    // On a 9x9 board "t5" is a given with the stored value 5, and "5" is a cell to solve with the
    // same value.
    const bool isGiven = entry.starts_with(GIVEN_MARK);
    const int value = PuzzleText::ParseInt(entry.substr(isGiven ? 1 : 0));
    return {PuzzleText::RequireInRange(value, 0, boardSize - 1, "a cell's value"), isGiven};
}

void RequireEntries(size_t found, size_t needed) {
    if (found < needed) throw PuzzleError(fmt::format("it has {} entries, but needs {}", found, needed));
}

}  // namespace

void RequireBoxShape(int boxRows, int boxCols) {
    // Dividing instead of multiplying avoids overflow: 50000 x 50000 does not fit in a 32-bit int.
    // The test of boxRows comes first, so the divisor is never 0.
    if (boxRows >= MIN_BOX_SIDE && boxCols >= MIN_BOX_SIDE && boxCols <= MAX_BOARD_SIZE / boxRows) return;
    throw PuzzleError(fmt::format("a box of {}x{} is not allowed: it needs sides of {} or more, and at most {} cells",
                                  boxRows, boxCols, MIN_BOX_SIDE, MAX_BOARD_SIZE));
}

PuzzleFile PuzzleFile::Parse(std::string_view text) {
    const auto entries = PuzzleText::Split(text, ',');
    RequireEntries(entries.size(), HEADER_ENTRIES);

    PuzzleFile file;
    file.seed = PuzzleText::ParseInt(entries[0]);
    file.boxRows = PuzzleText::ParseInt(entries[1]);
    file.boxCols = PuzzleText::ParseInt(entries[2]);
    // The shape has to pass before the board size is squared below.
    RequireBoxShape(file.boxRows, file.boxCols);

    // Boxes of 3x3 need 3 + 81 = 84 entries. Anything after those is ignored.
    const size_t entryCount = HEADER_ENTRIES + static_cast<size_t>(file.BoardSize() * file.BoardSize());
    RequireEntries(entries.size(), entryCount);
    for (size_t entry = HEADER_ENTRIES; entry < entryCount; ++entry) {
        file.cells.push_back(ParseCell(entries[entry], file.BoardSize()));
    }
    return file;
}

std::string PuzzleFile::ToText() const {
    std::string text = fmt::format("{},{},{}", seed, boxRows, boxCols);
    for (const Cell& cell : cells) {
        text += ',';
        if (cell.isGiven) text += GIVEN_MARK;
        text += std::to_string(cell.value);
    }
    return text;
}

int PuzzleFile::ClueCount() const {
    return static_cast<int>(std::ranges::count(cells, true, &Cell::isGiven));
}

}  // namespace Pellorin::Sudoku
