#pragma once

#include <string>
#include <vector>

#include "puzzle/CageLayout.h"

namespace Pellorin::Sudoku {

class PuzzleData;

// The cage layouts that Killer puzzles are paired with. A puzzle does not store its cages.
class CageLayoutSet {
public:
    // Throws PuzzleError unless these are CageLayout::LAYOUT_COUNT well-formed layouts.
    explicit CageLayoutSet(const std::vector<std::string>& layoutTexts);
    // Reads assets/puzzles/cages.txt. Throws platform::FatalError when it is missing or malformed.
    static CageLayoutSet Load();

    const CageLayout& GetKillerArea(int index) const { return layouts.at(index); }
    // True when some cage holds the same correct digit twice. The puzzle must be 9x9.
    static bool CheckHasDoubleNumInArea(const CageLayout& layout, const PuzzleData& puzzle);
    // The first layout that fits, counting on from the puzzle's own index; the last one tried when none does.
    // A board of another size gets no cages.
    const CageLayout& ChooseFor(const PuzzleData& puzzle) const;

private:
    std::vector<CageLayout> layouts;
    CageLayout noCages;
};

}  // namespace Pellorin::Sudoku
