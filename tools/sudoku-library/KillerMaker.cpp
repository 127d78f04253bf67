/*
 * Makes killer puzzles by starting from a full solution and taking givens away for as long as
 * every solver still copes. The solution is chosen to fit one wanted layout and at most one other,
 * and each fitting layout is tried with every digit shift. The puzzle and the working board go
 * through the removal together and must agree on which cells are filled.
 */
#include "KillerMaker.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "ClassicMaker.h"
#include "KillerSolver.h"
#include "platform/Random.h"
#include "puzzle/generator/BoardSolver.h"

namespace Pellorin::Sudoku {
namespace {

constexpr int BOX_SIDE = 3;
// The givens must serve every layout that fits, so the fewer fit, the fewer givens are needed.
constexpr size_t MAX_FITTING_LAYOUTS = 2;

bool Fits(const CageLayout& layout, const PuzzleFile& solution) {
    return layout.Fits([&](int cellIndex) { return solution.cells[cellIndex].value; });
}

std::vector<CageLayout> FittingLayouts(const std::vector<CageLayout>& layouts, const PuzzleFile& solution) {
    std::vector<CageLayout> fitting;
    std::ranges::copy_if(layouts, std::back_inserter(fitting),
                         [&](const auto& layout) { return Fits(layout, solution); });
    return fitting;
}

// Draws solutions until one fits. The wanted layout is itself in the list, so the count is one or
// two.
PuzzleFile FindSolution(const CageLayout& wanted, const std::vector<CageLayout>& layouts, platform::Random& random) {
    while (true) {
        PuzzleFile solution = MakeSolution(BOX_SIDE, BOX_SIDE, random.Range(1, std::numeric_limits<int>::max()));
        if (Fits(wanted, solution) && FittingLayouts(layouts, solution).size() <= MAX_FITTING_LAYOUTS) return solution;
    }
}

// One solver for each way in which the game may show the puzzle.
std::vector<KillerSolver> MakeSolvers(const PuzzleFile& solution, const std::vector<CageLayout>& layouts) {
    std::vector<KillerSolver> solvers;
    for (const CageLayout& layout : FittingLayouts(layouts, solution)) {
        // Two fitting layouts with nine shifts each make 18 solvers, and a given can go only if
        // all of them manage without it.
        for (int shift = 0; shift < CageLayout::BOARD_SIZE; ++shift) solvers.emplace_back(solution, layout, shift);
    }
    return solvers;
}

void RemoveGivens(PuzzleFile& puzzle, WorkingBoard& board, const std::vector<KillerSolver>& solvers, int desiredClues,
                  platform::Random& random) {
    std::vector<int> order(puzzle.cells.size());
    std::iota(order.begin(), order.end(), 0);
    random.Shuffle(order);
    for (int cellIndex : order) {
        if (puzzle.ClueCount() <= desiredClues) return;
        PuzzleFile::Cell& cell = puzzle.cells[cellIndex];
        // The cell is emptied on the board alone. The puzzle keeps its value, from which the board
        // is restored if any solver fails.
        board.SetNumber(cellIndex, WorkingBoard::EMPTY);
        cell.isGiven =
            !std::ranges::all_of(solvers, [&](const KillerSolver& solver) { return solver.CanSolve(board); });
        if (cell.isGiven) board.SetNumber(cellIndex, cell.value);
    }
}

}  // namespace

std::optional<PuzzleFile> MakeKillerPuzzle(const KillerRecipe& recipe, const std::vector<CageLayout>& layouts,
                                           int seed) {
    platform::Random random(seed);
    // Successive seeds aim at each layout in turn, so that the player meets them all.
    PuzzleFile puzzle = FindSolution(layouts[seed % layouts.size()], layouts, random);
    // The solution came from a drawn seed; the puzzle carries the one passed in, which leads to
    // the same puzzle again given the same recipe and layouts.
    puzzle.seed = seed;

    WorkingBoard board;
    board.Init(BOX_SIDE, BOX_SIDE);
    PlaceGivens(puzzle, board);
    // The solvers are made while the puzzle is still complete. The 1 is added because the range
    // leaves out its upper end.
    RemoveGivens(puzzle, board, MakeSolvers(puzzle, layouts), random.Range(recipe.fewestClues, recipe.mostClues + 1),
                 random);

    if (puzzle.ClueCount() > recipe.mostClues) return std::nullopt;
    // Success here means that the givens allow a single solution by themselves, so the player
    // could ignore the cages.
    if (BoardSolver(board, random).Solve(/*onlyOneSolution=*/true) == SolveBoardResult::Success) return std::nullopt;
    return puzzle;
}

}  // namespace Pellorin::Sudoku
