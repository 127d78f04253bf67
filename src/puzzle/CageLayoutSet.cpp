/*
 * Holds the fixed set of cage layouts and picks one for a puzzle. Load hands the asset's lines to
 * the constructor, which parses all of them or throws, and ChooseFor then searches the finished
 * set. The choice is not stored here, but follows from the puzzle's index and its correct digits.
 */
#include "puzzle/CageLayoutSet.h"

#include <fmt/core.h>

#include "platform/Errors.h"
#include "puzzle/PuzzleData.h"
#include "puzzle/PuzzleError.h"
#include "puzzle/PuzzleLibrary.h"

namespace Pellorin::Sudoku {

CageLayoutSet::CageLayoutSet(const std::vector<std::string>& layoutTexts) {
    if (layoutTexts.size() != CageLayout::LAYOUT_COUNT) {
        throw PuzzleError(fmt::format("there are {} layouts, not {}", layoutTexts.size(), CageLayout::LAYOUT_COUNT));
    }
    for (const std::string& text : layoutTexts) {
        try {
            layouts.push_back(CageLayout::Parse(text));
        } catch (const PuzzleError& error) {
            throw PuzzleError(fmt::format("in line {}, {}", layouts.size() + 1, error.what()));
        }
    }
}

CageLayoutSet CageLayoutSet::Load() {
    try {
        return CageLayoutSet(ReadPuzzleAsset("cages"));
    } catch (const PuzzleError& error) {
        throw platform::FatalError(
            fmt::format("The asset puzzles/cages.txt is malformed: {}. Reinstall the game.", error.what()));
    }
}

bool CageLayoutSet::CheckHasDoubleNumInArea(const CageLayout& layout, const PuzzleData& puzzle) {
    return !layout.Fits([&](int cellIndex) {
        return puzzle.GetCorrectNumber(cellIndex / puzzle.boardSize, cellIndex % puzzle.boardSize);
    });
}

const CageLayout& CageLayoutSet::ChooseFor(const PuzzleData& puzzle) const {
    if (puzzle.boardSize != CageLayout::BOARD_SIZE) return noCages;
    // The constructor's count check means that the loop runs at least once, so this is set before
    // it is read.
    const CageLayout* layout = nullptr;
    for (size_t step = 0; step < layouts.size(); ++step) {
        // Wraps past the end: from index 38, step 3 tries layout 41 % 40 = 1.
        layout = &layouts[(puzzle.KillerArrayIndex() + step) % layouts.size()];
        if (!CheckHasDoubleNumInArea(*layout, puzzle)) break;
    }
    return *layout;
}

}  // namespace Pellorin::Sudoku
