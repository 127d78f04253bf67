#pragma once

#include <string>
#include <vector>

#include "play/GameManager.h"
#include "puzzle/PuzzleData.h"
#include "support/AppDriver.h"

/// Steps of a game of Sudoku, for tests and benchmarks. All that a player would do is done by real taps.
namespace Playing {

using Cell = Pellorin::Sudoku::PuzzleData::CellPosition;

Pellorin::Sudoku::GameManager& Game();
/// The puzzle on the board. Throws when there is none.
Pellorin::Sudoku::PuzzleData& Puzzle();
/// Its blank and incorrect cells, in reading order.
std::vector<Cell> UnsolvedCells();

/// Launches onto a clear home screen, as a player who has seen the first-launch question, the rules and the hint tip.
void LaunchPastFirstRun(AppDriver& app);
/// Cancels every popup, such as the day's gifts, until no more come.
void ClearPopups(AppDriver& app);

/// From the home screen, through the difficulty popup, until the clock runs.
void StartGame(AppDriver& app, const std::string& groupId);
/// After any start: waits out the opening animation and the banner.
void WaitUntilPlaying(AppDriver& app);

void TapCell(AppDriver& app, Cell cell);
void Enter(AppDriver& app, Cell cell, int digit);
/// Puts a wrong digit into the first unsolved cell, and returns the cell.
Cell MakeMistake(AppDriver& app);
/// Solves cells in reading order until only so many are left.
void SolveAllBut(AppDriver& app, int cellsLeft);
/// Solves the rest, and waits until the completion popup can be closed. A level-up popup may lie above it by then.
void Solve(AppDriver& app);

}  // namespace Playing
