/*
 * Checks the record of a puzzle being played: reading it from a file, moves and their undo,
 * completion and scores, and saving. Moves made between BeginUndo and EndUndo form one step that
 * UndoLastMove takes back; moves made outside such a group change the board but cannot be undone.
 * Many tests use this to set up a position without leaving history. Files and saves hold digits
 * from 0, while players' numbers start at 1. A refused file or save must leave no half-loaded
 * state behind.
 */
#include <gmock/gmock.h>

#include "platform/Json.h"
#include "puzzle/PuzzleData.h"
#include "support/EngineTest.h"

namespace {

using namespace Pellorin::Sudoku;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using CellType = PuzzleData::CellType;
using Position = PuzzleData::CellPosition;

// Boxes of 2 rows and 3 columns. Only (0, 1), (0, 4) and (1, 1) are open; unshifted, they take 2, 5 and 5.
constexpr char SIX[] =
    "7,2,3, t0,1,t2,t3,4,t5, t3,4,t5,t0,t1,t2, t1,t2,t0,t4,t5,t3, t4,t5,t3,t1,t2,t0, t2,t0,t1,t5,t3,t4,"
    "t5,t3,t4,t2,t0,t1\n";

class PuzzleDataTest : public EngineTest {
protected:
    template <class Action>
    void Move(Action action) {
        puzzle.BeginUndo();
        action();
        puzzle.EndUndo();
    }

    // A game in which every part of the record has something in it.
    void PlayALittle() {
        Move([&] { puzzle.ToggleNote(0, 1, 6); });
        Move([&] { puzzle.SetPlacedNumber(0, 4, 3); });
        // The hint and the scores stay outside any group, so the saved history holds just the note
        // and the placement.
        puzzle.ShowHint(1, 1);
        puzzle.addLineScore();
        puzzle.addBoxScore();
        puzzle.elapsedTime = 12.5f;
        puzzle.mistakes = puzzle.useNote = 1;
        puzzle.shiftAmount = 2;
        puzzle.isOver = false;
    }

    Json SaveWith(const std::string& from, const std::string& to) const {
        std::string text = puzzle.Save().ToString();
        // Only the first match is replaced, and text that does not occur makes replace throw, so a
        // damage that no longer applies cannot pass unnoticed. Replacing a key with "unknown"
        // amounts to leaving the field out.
        return Json::Parse(text.replace(text.find(from), from.size(), to)).value();
    }

    PuzzleData puzzle = *PuzzleData::FromFile(SIX, 0, "6x6");
    std::vector<Position> changed;
};

TEST_F(PuzzleDataTest, ShowsTheFileUnderItsShift) {
    // The shift is added to the file's digit and wraps at the board size: 0 + 8 leaves 2 after
    // division by 6 and is shown as 3, and 5 + 8 leaves 1, shown as 2.
    const auto shifted = PuzzleData::FromFile(SIX, 8, "6x6");
    EXPECT_TRUE(shifted->isOver);
    EXPECT_EQ(shifted->startTime, clock.UnixSeconds());
    EXPECT_EQ(shifted->GetCellType(0, 0), CellType::Clue);
    EXPECT_EQ(shifted->GetNumber(0, 0), 3);
    EXPECT_EQ(shifted->GetNumber(0, 5), 2);
    EXPECT_EQ(shifted->GetNumber(0, 1), PuzzleData::NO_NUMBER);
    EXPECT_EQ(shifted->GetCorrectNumber(0, 1), 4);
}

TEST_F(PuzzleDataTest, RefusesMalformedFiles) {
    const std::string cells = ",1,2,3,2,3,0,1,1,0,3,2,3,2,1,0";
    ASSERT_TRUE(PuzzleData::FromFile("1,2,2,t0" + cells + ",ignored", 0, "4x4"));
    // Most starts break one rule while the rest of the board stays good. Two negative sides have a
    // positive product, and 65536 squared wraps to zero in 32 bits, so checking only the product
    // of the sides would let both through.
    for (const char* start : {"1,2,2", "x,2,2,0", "1,0,2,0", "1,-2,-2,0", "1,65536,65536,0", "1,2,2,4", "1,2,2,t-1",
                              "1,2,2,t", "1,2,2,T0", "1,2,2,", "1,2,2,0.5", "1,2,2,99999999999"}) {
        EXPECT_FALSE(PuzzleData::FromFile(start + cells, 0, "4x4")) << start;
        EXPECT_TRUE(log.TakeError("\"4x4\" puzzle"));
    }
}

TEST_F(PuzzleDataTest, RefusedMovesLeaveNothingToUndo) {
    // Made outside a group, these two leave no history, so the last line can expect that nothing
    // is there to undo.
    puzzle.SetPlacedNumber(0, 1, 2);
    puzzle.ShowHint(0, 4);
    const Json before = puzzle.Save();
    Move([&] {
        EXPECT_FALSE(puzzle.SetPlacedNumber(0, 1, 2));
        EXPECT_FALSE(puzzle.SetPlacedNumber(0, 0, 2));
        EXPECT_FALSE(puzzle.RemoveNote(1, 1, 3));
        // Column 0 holds a clue and column 4 now holds a hint; neither may be changed by the
        // player.
        for (int fixedCol : {0, 4}) {
            EXPECT_FALSE(puzzle.ToggleNote(0, fixedCol, 1));
            EXPECT_FALSE(puzzle.AddNote(0, fixedCol, 1));
            EXPECT_EQ(puzzle.ShowHint(0, fixedCol), PuzzleData::NO_NUMBER);
            puzzle.RemoveNumbers(0, fixedCol);
        }
    });
    EXPECT_EQ(puzzle.Save(), before);
    // A group in which every move was refused must not stay behind as an empty step.
    EXPECT_FALSE(puzzle.UndoLastMove(changed));
}

TEST_F(PuzzleDataTest, UndoingAPlacementBringsBackTheNotesItCleared) {
    puzzle.AddNote(0, 1, 1);
    puzzle.AddNote(0, 1, 2);
    puzzle.AddNote(0, 4, 5);
    Move([&] {
        puzzle.SetPlacedNumber(0, 1, 5);
        puzzle.RemoveNote(0, 4, 5);
    });
    EXPECT_EQ(puzzle.GetCellType(0, 1), CellType::Incorrect);
    EXPECT_THAT(puzzle.GetNotes(0, 1), IsEmpty());

    EXPECT_TRUE(puzzle.UndoLastMove(changed));
    // A cell is reported once, however many of its entries were taken back.
    EXPECT_THAT(changed, ElementsAre(Position{0, 1}, Position{0, 4}));
    EXPECT_EQ(puzzle.GetCellType(0, 1), CellType::Blank);
    // The notes return newest first, so 1 and 2 come back as 2 and 1.
    EXPECT_THAT(puzzle.GetNotes(0, 1), ElementsAre(2, 1));
    EXPECT_THAT(puzzle.GetNotes(0, 4), ElementsAre(5));
    // An undo does not turn the counter back: six matches the three notes added at the start plus
    // the three that the undo restored.
    EXPECT_EQ(puzzle.noteTimes, 6);
}

TEST_F(PuzzleDataTest, ANoteOrAnEraseEmptiesAFilledCellUntilUndone) {
    puzzle.SetPlacedNumber(0, 1, 2);
    for (bool byNote : {true, false}) {
        // Both arms of the conditional need the same type, hence the cast to void. The undo below
        // has to restore the 2 fully, because the second pass starts from it.
        Move([&] { byNote ? void(puzzle.ToggleNote(0, 1, 3)) : puzzle.RemoveNumbers(0, 1); });
        EXPECT_EQ(puzzle.GetCellType(0, 1), CellType::Blank);
        puzzle.UndoLastMove(changed);
        EXPECT_EQ(puzzle.GetCellType(0, 1), CellType::Placed);
        EXPECT_THAT(puzzle.GetNotes(0, 1), IsEmpty());
    }
}

TEST_F(PuzzleDataTest, AHintTakesItsCellOutOfTheHistory) {
    Move([&] { puzzle.SetPlacedNumber(0, 1, 6); });
    Move([&] {
        puzzle.ToggleNote(0, 1, 4);
        puzzle.ToggleNote(0, 4, 4);
    });
    // The hint removes the entries of (0, 1) from both steps. The first step then has nothing left
    // and disappears, while the second keeps its note at (0, 4).
    EXPECT_EQ(puzzle.ShowHint(0, 1), 2);
    EXPECT_EQ(puzzle.hintTimes, 1);

    EXPECT_TRUE(puzzle.UndoLastMove(changed));
    EXPECT_THAT(changed, ElementsAre(Position{0, 4}));
    EXPECT_FALSE(puzzle.UndoLastMove(changed));
    EXPECT_EQ(puzzle.GetCellType(0, 1), CellType::Hint);
}

TEST_F(PuzzleDataTest, OnlyCorrectDigitsCompleteUnitsAndTheBoard) {
    std::vector<int> counts;
    puzzle.SetPlacedNumber(0, 1, 2);
    puzzle.SetPlacedNumber(0, 4, 6);
    // The counts are filled even though the board is not complete, but only because the three
    // checks before it fail and let the evaluation reach it.
    EXPECT_FALSE(puzzle.CheckRow(0) || puzzle.CheckCol(1) || puzzle.CheckBox(1, 2) || puzzle.CheckBoard(counts));
    // Placed numbers count whether right or wrong: the misplaced 6 makes seven sixes, and two
    // fives are missing. The completed share leaves out the wrong cell and the blank one, hence 34
    // of 36.
    EXPECT_THAT(counts, ElementsAre(6, 6, 6, 6, 4, 7));
    EXPECT_FLOAT_EQ(puzzle.GetCompletePersent(), 34 / 36.0f);

    puzzle.ShowHint(1, 1);
    // The box is named by a cell in it: (1, 2) lies in the left box, (1, 3) in the right one,
    // which still holds the wrong 6.
    EXPECT_TRUE(puzzle.CheckCol(1) && puzzle.CheckBox(1, 2));
    EXPECT_FALSE(puzzle.CheckBox(1, 3));
    // The checks themselves award the points, 35 for the column and 70 for the box. Row 1 is
    // complete as well but was not checked, so it adds nothing.
    EXPECT_EQ(puzzle.starScore, 35 + 70);

    puzzle.SetPlacedNumber(0, 4, 5);
    EXPECT_TRUE(puzzle.CheckRow(0) && puzzle.CheckBoard(counts));
    EXPECT_EQ(puzzle.GetCompletePersent(), 1);
}

TEST_F(PuzzleDataTest, AwardsShrinkWithTime) {
    struct Case {
        float seconds;
        int forAFive, forALine, forABox, fastUnits;
    };
    // Units count as fast below 60 seconds, not at 60 itself. The award for a number stops falling
    // at 5, while those for a line and a box go on below zero.
    for (const Case& expected : {Case{59.9f, 135, 35, 70, 1}, Case{60, 135, 35, 70, 0}, Case{104.9f, 130, 35, 70, 0},
                                 Case{105, 125, 30, 60, 0}, Case{1000, 5, 5, 9, 0}, Case{1190, 5, -1, -2, 0}}) {
        SCOPED_TRACE(expected.seconds);
        puzzle.RenewAgain();
        puzzle.elapsedTime = expected.seconds;
        puzzle.addNumScore(5);
        // Taking the score and zeroing it keeps each award apart from the next.
        EXPECT_EQ(std::exchange(puzzle.starScore, 0), expected.forAFive);
        puzzle.addLineScore();
        EXPECT_EQ(std::exchange(puzzle.starScore, 0), expected.forALine);
        puzzle.addBoxScore();
        EXPECT_EQ(puzzle.starScore, expected.forABox);
        EXPECT_EQ(puzzle.lineCompleteTimes, expected.fastUnits);
        EXPECT_EQ(puzzle.boxCompleteTimes, expected.fastUnits);
    }
}

TEST_F(PuzzleDataTest, SurvivesASaveWithItsHistory) {
    PlayALittle();
    const std::string text = puzzle.Save().ToString();
    // Open cells appear as -1 among the givens, and the shift of 2 is stored beside the digits
    // rather than added to them.
    EXPECT_THAT(text, testing::StartsWith(R"({"seed":7,"boxRows":2,"boxCols":3,"shiftAmount":2,"elapsedTime":12.5,)"
                                          R"("defaultState":[[0,-1,2,3,-1,5],)"));
    // The solved state 1 is the digit 2 counted from zero, whereas notes are stored as the player
    // sees them.
    EXPECT_THAT(text, HasSubstr(R"({"defaultState":-1,"solvedState":1,"placedNumber":-1,"isHint":false,"notes":[6]})"));
    EXPECT_THAT(text, HasSubstr(R"("savedUndoStack":[[{"action":1,"row":0,"col":1,"number":6}],[{"action":0,)"));

    const auto loaded = PuzzleData::FromSave(Json::Parse(text).value());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Save().ToString(), text);
}

TEST_F(PuzzleDataTest, RenewsFromItsGivensEvenWithoutTheFileText) {
    PuzzleData fresh = puzzle;
    fresh.shiftAmount = 2;
    fresh.isOver = false;
    // Renewing takes the start time from the clock, which moves on by 100 seconds below.
    fresh.startTime += 100;
    PlayALittle();
    clock.Advance(100);

    const auto loaded = PuzzleData::FromSave(SaveWith("fileText", "unknown"));
    loaded->RenewAgain();
    // The renewed record kept the file text it was loaded with, so that field is put back before
    // the two are compared.
    EXPECT_EQ(loaded->Save().Set("fileText", SIX), fresh.Save());
}

TEST_F(PuzzleDataTest, ARecordWithoutAStartTimeHasNoCounters) {
    PlayALittle();
    // The play above did raise these counters, so the zeros come from loading a record that has no
    // start time.
    const auto loaded = PuzzleData::FromSave(SaveWith("startTime", "unknown"));
    EXPECT_EQ(loaded->startTime, 0);
    EXPECT_EQ(loaded->noteTimes + loaded->hintTimes + loaded->lineCompleteTimes + loaded->boxCompleteTimes, 0);
}

TEST_F(PuzzleDataTest, RefusesADamagedRecordWhole) {
    // Some damages are harmless alone and fail only against the rest: three box rows no longer
    // match the stored cells, and the file text "7,3,2" can be read but describes boxes of another
    // shape. In the last pair the old index moves to an unknown key, because its value is not part
    // of the searched text.
    const std::pair<const char*, const char*> damages[] = {
        {R"("boxRows":2)", R"("boxRows":3)"},
        {R"("boxRows":2)", R"("boxRows":2000000000)"},
        {R"("savedCells")", R"("unknown")"},
        {R"("defaultState":0)", R"("defaultState":6)"},
        {R"("solvedState":1)", R"("solvedState":-1)"},
        {R"("placedNumber":3)", R"("placedNumber":0)"},
        {R"("placedNumber":3)", R"("placedNumber":7)"},
        {R"("notes":[6])", R"("notes":[7])"},
        {R"("action":1)", R"("action":2)"},
        {R"("row":0)", R"("row":6)"},
        {R"("col":1)", R"("col":-1)"},
        {R"("number":6)", R"("number":-1)"},
        {R"("number":-1)", R"("number":7)"},
        {R"("fileText":"7,2,3)", R"("fileText":"7,3,2)"},
        {R"("fileText":"7)", R"("fileText":"x)"},
        {R"("killerArrayIndex":)", R"("killerArrayIndex":40,"unknown":)"},
    };
    // The copy is taken before any play, so even a partly applied save would show up as a
    // difference from the untouched board.
    PuzzleData live = puzzle;
    const Json before = live.Save();
    PlayALittle();
    for (const auto& [from, to] : damages) {
        EXPECT_FALSE(live.LoadSave(SaveWith(from, to))) << to;
        EXPECT_TRUE(log.TakeError("damaged"));
        EXPECT_EQ(live.Save(), before);
    }
}

}  // namespace
