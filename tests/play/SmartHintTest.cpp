/*
 * Checks the hints on small boards whose solution is fixed, so that the technique, its wording and
 * the cell it fills are known beforehand. Play installs a board with chosen givens, AskForHint
 * opens the explanation, and HintedCells reads back what was filled. The tests also follow the
 * cost of a hint and whether the board takes input again afterwards.
 */
#include "progression/currency/CurrencyManager.h"
#include "support/AppTest.h"
#include "support/Playing.h"

using namespace Playing;
using Pellorin::CurrencyManager;
using Pellorin::Sudoku::PuzzleData;

namespace {

class SmartHintTest : public AppTest {
protected:
    /// Puts a 4x4 puzzle on the board whose solution is 1234 / 3412 / 2143 / 4321, with givens where there is a 'g'.
    void Play(std::string_view givens) {
        // Digits count from 0 here, row by row, so 0123 stands for the row 1234. The givens are
        // indexed alongside and need 16 characters too.
        constexpr std::string_view SOLUTION = "0123230110323210";
        std::string file = "1,2,2";
        for (std::size_t cell = 0; cell < SOLUTION.size(); ++cell) {
            // The std::string is needed: adding a char to a bare literal would move the pointer
            // instead of appending. A given 1 becomes ",t0" and an empty cell with the answer 3
            // becomes ",2".
            file += std::string(givens[cell] == 'g' ? ",t" : ",") + SOLUTION[cell];
        }
        // Launches on the first call only, so a test can play several boards in one run. The hint
        // given next pays for the one that each board uses.
        if (!IsRunning()) LaunchPastFirstRun(*this);
        CurrencyManager::Instance()->Give(CurrencyManager::HINTS, 1);
        const auto puzzle = PuzzleData::FromFile(file, 0, "4x4");
        puzzle->isOver = false;
        Game().SetNotDailyActivePuzzleData(puzzle);
        Game().ContinueActiveGame();
        WaitUntilPlaying(*this);
    }

    void AskForHint() {
        Tap("hint");
        Wait(1);
    }

    static std::vector<Cell> HintedCells() {
        std::vector<Cell> hinted;
        for (int index = 0; index < 16; ++index) {
            const Cell cell{index / 4, index % 4};
            if (Puzzle().GetCellType(cell.row, cell.col) == PuzzleData::CellType::Hint) hinted.push_back(cell);
        }
        return hinted;
    }
};

TEST_F(SmartHintTest, EachTechniqueIsWalkedThroughAndFillsItsCellForOneHint) {
    struct Case {
        std::string_view givens;
        std::string title, secondStep, lastPage;
        Cell cell;
    };
    // The first row has 3, 1 and 2 around its gap, which leaves 4. In the second, the cell sees 1
    // in its row and 2 and 4 in its column, which leaves 3. In the third, the 1 in the second row
    // rules out the right half of the top row and the 1 in the third row rules out column 1, so
    // column 0 remains.
    const Case cases[]{
        {"....g.gg........", "Last free cell", "missing there is 4", "2/2", {1, 1}},
        {".g....g.g...g...", "Last possible number", "hold 1,2,4,", "3/3", {1, 0}},
        {"......g..g......", "Last remaining place", "row needs the number 1", "3/3", {0, 0}},
    };
    for (const Case& hint : cases) {
        SCOPED_TRACE(hint.title);
        Play(hint.givens);
        const int hintsBefore = CurrencyManager::Instance()->GetAmount(CurrencyManager::HINTS);
        // Cleared for each case, so that the sound counted below belongs to this hint alone.
        PlayedSounds().clear();
        AskForHint();
        EXPECT_EQ(TextOf("hint_title"), hint.title);
        EXPECT_FALSE(IsVisible("hint_previous"));
        Tap("hint_next");
        EXPECT_TRUE(Shows(hint.secondStep)) << TextOf("hint_text");
        // The first technique ends on its second page, where there is no next button left.
        if (IsVisible("hint_next")) Tap("hint_next");
        EXPECT_EQ(TextOf("hint_page"), hint.lastPage);
        EXPECT_TRUE(HintedCells().empty());

        Tap("hint_apply");
        EXPECT_EQ(HintedCells(), std::vector{hint.cell});
        EXPECT_EQ(Puzzle().hintTimes, 1);
        EXPECT_EQ(std::ranges::count(PlayedSounds(), "hint-placed"), 1);
        EXPECT_EQ(CurrencyManager::Instance()->GetAmount(CurrencyManager::HINTS), hintsBefore - 1);
        EXPECT_TRUE(IsTappable("cell_3_3"));
    }
}

TEST_F(SmartHintTest, AWrongDigitOnTheBoardNeverMakesItTeachAWrongAnswer) {
    // With a 4 in place of the 3, the first row seems to lack only a 3, in the cell whose answer is 4.
    Play("gg..............");
    Enter(*this, {0, 2}, 4);
    AskForHint();
    EXPECT_EQ(TopPopup(), "");
    // The hint passes over the misleading first row and fills another cell without an explanation.
    EXPECT_EQ(HintedCells(), (std::vector<Cell>{{3, 3}}));
}

TEST_F(SmartHintTest, BackingOutAtAnyMomentStillFillsTheCellAndGivesTheBoardBack) {
    // Backs out at several points after the tap, from almost at once to a full second later. The
    // corner cell must keep its place throughout, which shows that the board does not move for the
    // hint.
    for (const double seconds : {0.1, 0.5, 1.0}) {
        Play("....g.gg........");
        const auto place = ElementNamed("cell_3_3").rect;
        Tap("hint");
        Wait(seconds);
        EXPECT_EQ(ElementNamed("cell_3_3").rect, place);
        Back();
        Wait(1);
        EXPECT_EQ(HintedCells(), (std::vector<Cell>{{1, 1}}));
        EXPECT_TRUE(IsTappable("cell_3_3"));
        EXPECT_EQ(ElementNamed("cell_3_3").rect, place);
    }
}

}  // namespace
