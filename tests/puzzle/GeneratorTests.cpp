/*
 * Checks the puzzle generator and the working board beneath it. A Request holds the settings,
 * Configure hands them to a worker, and Generate also runs it to the end on the calling thread.
 * Finished puzzles go to a separate reference solver, so the generator does not vouch for its own
 * results. Settings have to be in place before the run starts.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include "puzzle/ReferenceSolver.h"
#include "puzzle/generator/SudokuCreatorWorker.h"
#include "support/LogWatch.h"

namespace {

using namespace Pellorin::Sudoku;
using enum Strategy;

// A clue count of 0 asks for no particular number, so the generator removes clues until none can
// be spared. The seed is fixed by default, which makes each test repeatable.
struct Request {
    int boxRows = 3;
    int boxCols = 3;
    int clues = 0;
    bool forceClues = false;
    std::vector<Strategy> rejected;
    std::vector<Strategy> required;
    int seed = 1;
};

std::unique_ptr<SudokuCreatorWorker> Configure(const Request& request) {
    auto creator = std::make_unique<SudokuCreatorWorker>();
    creator->SetBoxRows(request.boxRows);
    creator->SetBoxCols(request.boxCols);
    creator->SetDesiredNumClues(request.clues);
    creator->SetForceNumClues(request.forceClues);
    creator->SetRejectedStrategies(request.rejected);
    creator->SetRequiredStrategies(request.required);
    creator->SetSeed(request.seed);
    return creator;
}

std::unique_ptr<SudokuCreatorWorker> Generate(const Request& request) {
    auto creator = Configure(request);
    creator->Run();
    return creator;
}

reference::Puzzle GeneratePuzzle(const Request& request) {
    // value() throws when the run ended without a puzzle, so this is only for requests that can
    // succeed.
    return reference::Puzzle(Generate(request)->Puzzle().value().ToText());
}

TEST(WorkingBoard, GivesAClearedNumberBackOnlyWhereNoOtherUnitHoldsIt) {
    WorkingBoard board;
    board.Init(2, 3);
    board.SetNumber(0, 0, 4);
    board.SetNumber(3, 5, 4);
    board.SetNumber(0, 0, WorkingBoard::EMPTY);

    // Cell (0, 4) no longer sees a 4 and gets the candidate back. Cells (0, 5) and (3, 0) share a
    // column and a row with the 4 at (3, 5), so theirs must stay out.
    EXPECT_TRUE(board.At(0, 4).Candidates().Has(4));
    EXPECT_FALSE(board.At(0, 5).Candidates().Has(4));
    EXPECT_FALSE(board.At(3, 0).Candidates().Has(4));
}

TEST(WorkingBoard, EndUndoTakesBackTheNewestGroupOnly) {
    WorkingBoard board;
    board.Init(3, 3);
    board.BeginUndo();
    board.SetNumber(4, 4, 1);
    // The snapshot holds numbers and candidates, because an undo that restored only the numbers
    // would leave the board inconsistent.
    const std::string before = board.ToString() + board.PrintPossibleNumbers();

    board.BeginUndo();
    // Overwriting the 1 frees it for the row and column, which is what allows the 1 at (0, 4) two
    // steps later. EndUndo on this board rolls the group back; it does not merely close it.
    board.SetNumber(4, 4, 2);
    EXPECT_TRUE(board.At(4, 0).Candidates().Has(1));
    board.SetNumber(0, 4, 1);
    board.RemovePossibleNumber(80, 7);
    board.EndUndo();
    EXPECT_EQ(board.ToString() + board.PrintPossibleNumbers(), before);
}

TEST(Generator, LeavesOneSolutionAndNoSpareClue) {
    for (auto [boxRows, boxCols] : {std::pair(2, 2), {2, 3}, {3, 2}, {3, 3}}) {
        for (int seed = 1; seed <= 5; ++seed) {
            reference::Puzzle puzzle = GeneratePuzzle({.boxRows = boxRows, .boxCols = boxCols, .seed = seed});
            EXPECT_EQ(reference::Solver(puzzle).CountSolutions(), 1);
            for (int& given : puzzle.givens) {
                if (given < 0) continue;
                // One clue at a time is taken out and put back. A count of 2 shows that the
                // solution is no longer unique, so the clue was needed.
                const int kept = std::exchange(given, -1);
                EXPECT_EQ(reference::Solver(puzzle).CountSolutions(), 2);
                given = kept;
            }
        }
    }
}

TEST(Generator, KeepsTheWantedCluesOrTriesAgainWhenForced) {
    EXPECT_EQ(GeneratePuzzle({.clues = 81}).ClueCount(), 81);
    EXPECT_EQ(GeneratePuzzle({.clues = 35}).ClueCount(), 35);
    // Without force the target is a wish: for this seed the digging stops before 22, since another
    // removal would cost uniqueness. With force the generator starts over until a board gets
    // there.
    EXPECT_GT(GeneratePuzzle({.clues = 22}).ClueCount(), 22);

    const reference::Puzzle forced = GeneratePuzzle({.clues = 22, .forceClues = true});
    EXPECT_EQ(forced.ClueCount(), 22);
    EXPECT_EQ(reference::Solver(forced).CountSolutions(), 1);
}

TEST(Generator, RepeatsForASeed) {
    EXPECT_EQ(GeneratePuzzle({.seed = 7}).givens, GeneratePuzzle({.seed = 7}).givens);
    EXPECT_NE(GeneratePuzzle({.seed = 7}).givens, GeneratePuzzle({.seed = 8}).givens);
}

TEST(Generator, UsesARequiredStrategyAndEachOneIsSound) {
    const std::vector eliminations{NakedPair, NakedTriple, HiddenPair,   HiddenTriple,
                                   NakedQuad, HiddenQuad,  PointingPair, BoxLineReduction};
    for (Strategy strategy : eliminations) {
        std::vector<Strategy> others = eliminations;
        std::erase(others, strategy);
        // With the other eliminations rejected, the puzzle can only be held up by the required
        // one. A wrong elimination would lead to a wrong number, which the comparison with the
        // solution below brings out.
        const auto creator = Generate({.rejected = others, .required = {strategy}});
        EXPECT_GT(creator->Totals().Of(strategy), 0);
        for (int cell = 0; cell < 81; ++cell) {
            // An assertion that ends the test at the first wrong cell avoids a flood of failures
            // from one bad board.
            ASSERT_EQ(creator->WorkingBoard().At(cell).number, creator->Puzzle()->cells[cell].value);
        }
    }
}

TEST(Generator, GuessesOnlyWhenNothingIsRejected) {
    EXPECT_GT(Generate({.required = {RandomPlacement}})->Totals().Of(RandomPlacement), 0);
    for (int seed = 1; seed <= 10; ++seed) {
        // A strategy on both lists is never tried, and is not waited for either.
        const auto creator = Generate({.rejected = {NakedPair}, .required = {NakedPair}, .seed = seed});
        EXPECT_EQ(creator->Totals().Of(NakedPair), 0);
        // Rejecting even one strategy also rules out guessing, although RandomPlacement is not on
        // the list.
        EXPECT_EQ(creator->Totals().Of(RandomPlacement), 0);
    }
}

TEST(Generator, LogsItsStepsAndTotalsOnRequest) {
    // The watch has to exist before the run whose lines it counts.
    const LogWatch log;
    const auto creator = Configure({.required = {BoxLineReduction}});
    creator->SetPrintLogs(true);
    creator->SetPrintVerboseLogs(true);
    creator->Run();
    for (const char* text :
         {"numCluesRemaining-- 80", "NAKED SINGLE at ", "BOX LINE REDUCTION in box ", "totalSteps: "}) {
        EXPECT_GT(log.Count(text), 0) << text;
    }
}

TEST(Generator, AnImpossibleJobEndsWithoutAPuzzle) {
    const auto badShape = Generate({.boxRows = 0});
    EXPECT_THAT(badShape->Error(), testing::HasSubstr("a box of 0x3"));
    EXPECT_FALSE(badShape->Puzzle());

    // No 9x9 puzzle with 5 clues has a single solution, so this job would start over forever. The
    // other one runs out of its billionth of a second in every attempt. Both therefore run on a
    // worker thread and have to be stopped from here.
    const auto tooFewClues = Configure({.clues = 5, .forceClues = true});
    const auto tooLittleTime = Configure({.clues = 81});
    tooLittleTime->SetRestartTimeout(1e-9f);
    for (SudokuCreatorWorker* creator : {tooFewClues.get(), tooLittleTime.get()}) {
        creator->StartWorker();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        creator->StopAndWait();
        EXPECT_FALSE(creator->Puzzle());
        // Being stopped is not an error, unlike the impossible box shape above, which reports one.
        EXPECT_EQ(creator->Error(), "");
    }
}

}  // namespace
