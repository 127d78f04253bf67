#include "puzzle/generator/SudokuCreatorWorker.h"

#include <fmt/core.h>

#include <numeric>

#include "platform/Log.h"

namespace Pellorin::Sudoku {
namespace {

// Nearly every fill needs under one branch a cell. The rare one that strays into a dead end can run for hours,
// and starting over after a count of branches, unlike after a time, keeps a seeded run repeatable.
constexpr int MAX_FILL_BRANCHES_PER_CELL = 20;

std::vector<int> RandomOrder(int count, platform::Random& random) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    random.Shuffle(order);
    return order;
}

}  // namespace

void SudokuCreatorWorker::Begin() {
    random.emplace(seed > 0 ? static_cast<std::uint64_t>(seed) : platform::Random::FreshSeed());
}

void SudokuCreatorWorker::DoWork() {
    try {
        if (!Attempt()) return;
        puzzle = ToPuzzleFile();
    } catch (const std::exception& failure) {
        error = fmt::format("{}\nwhile making a puzzle with {}x{} boxes", failure.what(), boxRows, boxCols);
    }
    Stop();
}

bool SudokuCreatorWorker::Attempt() {
    board.Init(boxRows, boxCols);
    if (!FillBoard()) return false;
    board.ClearUndo();
    board.SetSolvedState();

    if (!RemoveNumbers(desiredNumClues)) return false;
    board.SetUnSolvedState();
    return Grade();
}

// Starts from one number in every row, column and box, all different, so that they cannot clash.
bool SudokuCreatorWorker::FillBoard() {
    const auto numbers = RandomOrder(board.Size(), *random);
    for (int row = 0; row < board.Size(); ++row) {
        board.SetNumber(row, row % boxRows * boxCols + row / boxRows, numbers[row]);
    }
    fillStart = std::chrono::steady_clock::now();
    return SolveBoard(/*canTimeout=*/true, /*onlyOneSolution=*/false) == SolveBoardResult::Success;
}

SolveBoardResult SudokuCreatorWorker::SolveBoard(bool canTimeout, bool onlyOneSolution) {
    int branchesLeft = MAX_FILL_BRANCHES_PER_CELL * board.CellCount();
    const auto shouldGiveUp = [&] { return Stopping() || (canTimeout && (--branchesLeft < 0 || HasTimedOut())); };
    return BoardSolver(board, *random, shouldGiveUp).Solve(onlyOneSolution);
}

bool SudokuCreatorWorker::HasTimedOut() const {
    return restartTimeout > 0 &&
           std::chrono::steady_clock::now() - fillStart >= std::chrono::duration<float>(restartTimeout);
}

bool SudokuCreatorWorker::RemoveNumbers(int desiredNumberOfClues) {
    const auto cells = RandomOrder(board.CellCount(), *random);
    int clues = board.CellCount();
    for (size_t step = 0; step < cells.size() && clues > desiredNumberOfClues; ++step) {
        if (Stopping()) return false;
        const bool removed = RemoveClueIfUnique(cells[step]);
        if (removed) --clues;
        if (printLogs) Log::Info("{} numCluesRemaining{} {}", step, removed ? "--" : "", clues);
    }
    return clues <= desiredNumberOfClues || !forceNumClues;
}

bool SudokuCreatorWorker::RemoveClueIfUnique(int cellIndex) {
    const int number = board.At(cellIndex).number;
    board.SetNumber(cellIndex, WorkingBoard::EMPTY);
    // A clue that the others imply outright needs no search.
    if (board.At(cellIndex).Candidates().IsSingle()) return true;
    if (SolveBoard(/*canTimeout=*/false, /*onlyOneSolution=*/true) == SolveBoardResult::Success) return true;
    board.SetNumber(cellIndex, number);
    return false;
}

bool SudokuCreatorWorker::Grade() {
    Grader grader(board, *random, rules);
    if (!grader.Grade([this] { return Stopping(); })) return false;
    totals = grader.Totals();
    if (printLogs) Log::Info("{}", totals.ToString());
    return true;
}

PuzzleFile SudokuCreatorWorker::ToPuzzleFile() const {
    PuzzleFile file{seed, boxRows, boxCols, {}};
    for (int cellIndex = 0; cellIndex < board.CellCount(); ++cellIndex) {
        file.cells.push_back({board.SolvedState()[cellIndex], board.UnSolvedState()[cellIndex] != WorkingBoard::EMPTY});
    }
    return file;
}

}  // namespace Pellorin::Sudoku
