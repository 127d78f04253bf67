/*
 * Makes classic puzzles of a wanted difficulty by generating one and then grading it
 * independently. The creator is told which strategies to reject, which only limits how hard the
 * puzzle may be, so the finished puzzle is solved again here to see what it really takes. A puzzle
 * that misses its recipe is dropped, and the caller has to try another seed.
 */
#include "ClassicMaker.h"

#include <stdexcept>

#include "puzzle/generator/SudokuCreatorWorker.h"

namespace Pellorin::Sudoku {
namespace {

using enum Strategy;

constexpr int MAX_HARD_STALLS = 2;

std::vector<Strategy> HardStrategies() {
    return {NakedPair, HiddenPair, PointingPair, BoxLineReduction};
}

std::vector<Strategy> RejectedStrategies(Grade grade) {
    if (grade == Grade::Expert) return {RandomPlacement};
    std::vector<Strategy> rejected{NakedTriple, HiddenTriple, NakedQuad, HiddenQuad, RandomPlacement};
    if (grade == Grade::Singles) {
        for (Strategy strategy : HardStrategies()) rejected.push_back(strategy);
    }
    return rejected;
}

PuzzleFile Finish(SudokuCreatorWorker& creator, int boxRows, int boxCols, int seed) {
    creator.SetBoxRows(boxRows);
    creator.SetBoxCols(boxCols);
    creator.SetSeed(seed);
    creator.Run();
    if (!creator.Puzzle()) throw std::runtime_error(creator.Error());
    return *creator.Puzzle();
}

// How often singles get stuck when, each time, every hard step then in sight is taken. Unlike a count of steps,
// it does not depend on the order of looking. Nothing when the hard steps run out.
std::optional<int> CountStalls(const PuzzleFile& puzzle) {
    WorkingBoard board;
    board.Init(puzzle.boxRows, puzzle.boxCols);
    PlaceGivens(puzzle, board);
    for (int stalls = 0;; ++stalls) {
        PlaceAllSingles(board);
        if (board.IsFull()) return stalls;

        std::vector<Deduction> inSight;
        // All deductions are collected from the same board before any is applied; applying them
        // during the search would make the count depend on the order of the strategies.
        for (Strategy strategy : HardStrategies()) {
            for (Deduction& deduction : FindDeductions(board, strategy)) inSight.push_back(std::move(deduction));
        }
        if (inSight.empty()) return std::nullopt;
        for (const Deduction& deduction : inSight) deduction.ApplyTo(board);
    }
}

// No stalls means Singles, one or two mean Hard, and three or more mean Expert, as does a board on
// which the hard steps run out.
Grade GradeOf(const PuzzleFile& puzzle) {
    const std::optional<int> stalls = CountStalls(puzzle);
    if (!stalls || *stalls > MAX_HARD_STALLS) return Grade::Expert;
    return *stalls > 0 ? Grade::Hard : Grade::Singles;
}

}  // namespace

// With 24 to 28 clues, seed 7 aims at 24 + 7 % 5 = 26.
std::optional<PuzzleFile> MakeClassicPuzzle(const ClassicRecipe& recipe, int seed) {
    SudokuCreatorWorker creator;
    // Successive seeds aim at each clue count of the recipe in turn.
    creator.SetDesiredNumClues(recipe.fewestClues + seed % (recipe.mostClues - recipe.fewestClues + 1));
    creator.SetRejectedStrategies(RejectedStrategies(recipe.grade));
    PuzzleFile puzzle = Finish(creator, recipe.boxRows, recipe.boxCols, seed);
    // The creator may leave more clues than it was asked for, and the puzzle may turn out easier
    // than its grade.
    if (puzzle.ClueCount() > recipe.mostClues || GradeOf(puzzle) != recipe.grade) return std::nullopt;
    return puzzle;
}

// Asking for as many clues as there are cells leaves nothing to remove.
PuzzleFile MakeSolution(int boxRows, int boxCols, int seed) {
    const int boardSize = boxRows * boxCols;
    SudokuCreatorWorker creator;
    creator.SetDesiredNumClues(boardSize * boardSize);
    return Finish(creator, boxRows, boxCols, seed);
}

// The board must already be set up with the puzzle's box shape; cells that are not given are left
// as they were.
void PlaceGivens(const PuzzleFile& puzzle, WorkingBoard& board) {
    for (int cellIndex = 0; cellIndex < board.CellCount(); ++cellIndex) {
        if (puzzle.cells[cellIndex].isGiven) board.SetNumber(cellIndex, puzzle.cells[cellIndex].value);
    }
}

}  // namespace Pellorin::Sudoku
