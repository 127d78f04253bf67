/*
 * Checks how cage layouts are parsed from text and how a killer puzzle picks one from the set.
 * Cages are split by bars and cells by commas, and a layout must hold each of the cells 0 to 80
 * once.
 */
#include <gmock/gmock.h>

#include "platform/Json.h"
#include "puzzle/CageLayoutSet.h"
#include "puzzle/PuzzleData.h"
#include "puzzle/PuzzleError.h"
#include "puzzle/PuzzleLibrary.h"
#include "support/EngineTest.h"

namespace {

using namespace Pellorin::Sudoku;
using CageLayoutTest = EngineTest;

// A cage for each cell from `firstCell` on.
std::string LoneCells(int firstCell) {
    // The text starts with a bar, so it can only follow a first cage.
    std::string text;
    for (int cell = firstCell; cell < CageLayout::CELL_COUNT; ++cell) text += "|" + std::to_string(cell);
    return text;
}

TEST_F(CageLayoutTest, ParsesOnlyLayoutsThatCoverTheBoardOnce) {
    const std::string text = "1,0|2" + LoneCells(3);
    EXPECT_EQ(CageLayout::Parse(text).cages.front(), Cage({1, 0}));
    EXPECT_EQ(CageLayout::Parse(text).ToText(), text);

    // These starts fail for an empty cage, a word, a missing cell 2, a repeated cell 1, and cells
    // beyond either end of the board.
    for (const char* start : {"0,1||2", "|0,1,2", "0,1,x", "0,1", "0,1|1,2", "0,1,2,81", "-1,0,1,2"}) {
        EXPECT_THROW(CageLayout::Parse(start + LoneCells(3)), PuzzleError) << start;
    }
    // A set needs its full number of layouts, not just one.
    EXPECT_THROW(CageLayoutSet({text}), PuzzleError);
}

TEST_F(CageLayoutTest, APuzzleGetsTheFirstLayoutThatFitsFromItsOwnIndexOn) {
    // Ten cells always repeat a digit, and cells of one row never do.
    std::vector<std::string> texts(CageLayout::LAYOUT_COUNT, "0,1,2,3,4,5,6,7,8,9" + LoneCells(10));
    const CageLayoutSet noneFits(texts);
    texts[2] = texts[39] = texts[20] = "0,1,2,3,4,5,6,7,8" + LoneCells(9);
    const CageLayoutSet someFit(texts);
    texts[39] = texts[0];
    const CageLayoutSet wrapsAround(texts);

    Json record = PuzzleData::FromFile(ReadPuzzleAsset("killer").front(), 0, "KillerSudoku")->Save();
    const auto puzzle = PuzzleData::FromSave(record.Set("killerArrayIndex", 37));
    // The fitting layouts are equal in content, so addresses tell which slot was chosen. From 37
    // the search meets 39 first; without that one it wraps round and meets 2 before 20. When none
    // fits, the answer is 36, where a full circle from 37 ends.
    EXPECT_EQ(&someFit.ChooseFor(*puzzle), &someFit.GetKillerArea(39));
    EXPECT_EQ(&wrapsAround.ChooseFor(*puzzle), &wrapsAround.GetKillerArea(2));
    EXPECT_EQ(&noneFits.ChooseFor(*puzzle), &noneFits.GetKillerArea(36));

    const auto small = PuzzleData::FromFile(ReadPuzzleAsset("4x4").front(), 0, "4x4");
    EXPECT_THAT(someFit.ChooseFor(*small).cages, testing::IsEmpty());
}

}  // namespace
