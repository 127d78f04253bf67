/*
 * Plays through the app's own keys and cells, while reading the game's state to choose the taps
 * and to know when to go on. Nothing is remembered between steps: the board is read again at each
 * call. Steps that enter digits need a puzzle on the board, so a start and WaitUntilPlaying come
 * first.
 */
#include "support/Playing.h"

#include <stdexcept>

#include "framework/popup/PopupManager.h"
#include "platform/Platform.h"

namespace Playing {

using Pellorin::Sudoku::GameManager;
using Pellorin::Sudoku::PuzzleData;

namespace {

/// Longer than any slide of a screen, and than the home screen takes to open a popup.
constexpr double SETTLE_SECONDS = 0.5;

std::string KeyOf(int digit) {
    return fmt::format("digit_{}", digit);
}

}  // namespace

GameManager& Game() {
    return *GameManager::Instance();
}

PuzzleData& Puzzle() {
    if (!Game().ActivePuzzleData()) throw std::runtime_error("There is no puzzle on the board");
    return *Game().ActivePuzzleData();
}

std::vector<Cell> UnsolvedCells() {
    const PuzzleData& puzzle = Puzzle();
    std::vector<Cell> cells;
    for (int row = 0; row < puzzle.boardSize; ++row) {
        for (int col = 0; col < puzzle.boardSize; ++col) {
            if (puzzle.GetNumber(row, col) != puzzle.GetCorrectNumber(row, col)) cells.push_back({row, col});
        }
    }
    return cells;
}

void LaunchPastFirstRun(AppDriver& app) {
    app.Start();
    // Set between the two launches, so that the second one begins with them in place.
    for (const char* seen : {"NewBee", "needShowDesc", "ShowHintUseTips"}) Machine().preferences.SetInt(seen, 1);
    app.Restart();
    ClearPopups(app);
}

void ClearPopups(AppDriver& app) {
    // Waits before each check, the first included, so a popup that opens late is still caught. The
    // loop ends only once a full wait leaves none open.
    for (app.Wait(SETTLE_SECONDS); !app.Popups().empty(); app.Wait(SETTLE_SECONDS)) {
        Pellorin::PopupManager::Instance()->CloseAllPopup();
    }
}

void StartGame(AppDriver& app, const std::string& groupId) {
    app.TapWhenReady("new_game");
    app.Wait(SETTLE_SECONDS);
    app.Tap("difficulty_" + groupId);
    WaitUntilPlaying(app);
}

void WaitUntilPlaying(AppDriver& app) {
    app.WaitUntil([&app] { return app.ScreenId() == "game" && !Game().IsPaused(); });
}

void TapCell(AppDriver& app, Cell cell) {
    app.Tap(fmt::format("cell_{}_{}", cell.row, cell.col));
}

void Enter(AppDriver& app, Cell cell, int digit) {
    TapCell(app, cell);
    app.Tap(KeyOf(digit));
}

Cell MakeMistake(AppDriver& app) {
    const PuzzleData& puzzle = Puzzle();
    // With every cell solved, at() throws std::out_of_range.
    const Cell cell = UnsolvedCells().at(0);
    for (int digit = 1; digit <= puzzle.boardSize; ++digit) {
        // The digit already in the cell is passed over too: if the answer is 5 and a wrong 1
        // stands there, 2 is tried first.
        if (digit == puzzle.GetCorrectNumber(cell.row, cell.col) || digit == puzzle.GetNumber(cell.row, cell.col))
            continue;
        if (!app.IsTappable(KeyOf(digit))) continue;
        Enter(app, cell, digit);
        return cell;
    }
    throw std::runtime_error("The pad has no wrong digit left for the first unsolved cell");
}

void SolveAllBut(AppDriver& app, int cellsLeft) {
    const std::vector<Cell> cells = UnsolvedCells();
    // The signed size lets the limit fall below zero: 10 unsolved cells with 3 to leave gives 7
    // entries, and 2 with 3 to leave gives none.
    for (int index = 0; index < std::ssize(cells) - cellsLeft; ++index) {
        Enter(app, cells[index], Puzzle().GetCorrectNumber(cells[index].row, cells[index].col));
    }
}

void Solve(AppDriver& app) {
    constexpr double LEVEL_BAR_SECONDS = 1.1;
    SolveAllBut(app, 0);
    // Asks Game() directly, because Puzzle() throws as soon as the data is gone, which is the very
    // thing awaited.
    app.WaitUntil([] { return !Game().ActivePuzzleData(); });
    app.Wait(LEVEL_BAR_SECONDS);
}

}  // namespace Playing
