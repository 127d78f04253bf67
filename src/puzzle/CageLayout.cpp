/*
 * Turns the text of a cage layout into lists of cell indices and back, and tests whether a board's
 * digits suit it. Parse range-checks the cells cage by cage and then checks the layout as a whole,
 * so a layout it returns covers the board exactly. Fits gets its digits through a callback and
 * needs no knowledge of puzzles.
 */
#include "puzzle/CageLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "puzzle/PuzzleError.h"
#include "puzzle/PuzzleText.h"

namespace Pellorin::Sudoku {
namespace {

Cage ParseCage(std::string_view text) {
    Cage cage;
    for (std::string_view entry : PuzzleText::Split(text, ',')) {
        const int cellIndex = PuzzleText::ParseInt(entry);
        cage.push_back(PuzzleText::RequireInRange(cellIndex, 0, CageLayout::CELL_COUNT - 1, "a cell index"));
    }
    return cage;
}

void RequireEveryCellOnce(const std::vector<Cage>& cages) {
    // The index needs no check below, because ParseCage has refused numbers outside 0 to 80. A
    // cell that no cage lists keeps the count 0 and is refused like one listed twice.
    std::array<int, CageLayout::CELL_COUNT> uses{};
    for (const Cage& cage : cages) {
        for (int cellIndex : cage) ++uses[cellIndex];
    }
    for (size_t cellIndex = 0; cellIndex < uses.size(); ++cellIndex) {
        if (uses[cellIndex] == 1) continue;
        throw PuzzleError(
            fmt::format("cell {} is listed {} times, but must be listed once", cellIndex, uses[cellIndex]));
    }
}

// Compares each pair of cells once, so a cage of four takes at most six comparisons. An empty or
// one-cell cage has no pair to compare.
bool RepeatsDigit(const Cage& cage, const CageLayout::DigitAt& digitAt) {
    for (size_t later = 1; later < cage.size(); ++later) {
        for (size_t earlier = 0; earlier < later; ++earlier) {
            if (digitAt(cage[earlier]) == digitAt(cage[later])) return true;
        }
    }
    return false;
}

}  // namespace

CageLayout CageLayout::Parse(std::string_view text) {
    CageLayout layout;
    for (std::string_view cage : PuzzleText::Split(text, '|')) layout.cages.push_back(ParseCage(cage));
    RequireEveryCellOnce(layout.cages);
    return layout;
}

std::string CageLayout::ToText() const {
    std::vector<std::string> texts;
    for (const Cage& cage : cages) texts.push_back(fmt::format("{}", fmt::join(cage, ",")));
    return fmt::format("{}", fmt::join(texts, "|"));
}

bool CageLayout::Fits(const DigitAt& digitAt) const {
    return std::ranges::none_of(cages, [&](const Cage& cage) { return RepeatsDigit(cage, digitAt); });
}

}  // namespace Pellorin::Sudoku
