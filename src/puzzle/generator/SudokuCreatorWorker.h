#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "framework/workers/Worker.h"
#include "platform/Random.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/generator/BoardSolver.h"
#include "puzzle/generator/Grader.h"

namespace Pellorin::Sudoku {

// Makes one puzzle with exactly one solution: fills a board, takes clues away, grades what is left,
// and starts over until the grade is accepted. The game never runs it; the tools do.
class SudokuCreatorWorker final : public Worker {
public:
    ~SudokuCreatorWorker() override { StopAndWait(); }

    // Settings, to be made before the worker starts.
    int BoxRows() const { return boxRows; }
    void SetBoxRows(int value) { boxRows = value; }
    int BoxCols() const { return boxCols; }
    void SetBoxCols(int value) { boxCols = value; }
    int DesiredNumClues() const { return desiredNumClues; }
    void SetDesiredNumClues(int value) { desiredNumClues = value; }
    // Where a unique solution needs more clues than desired: true tries again, false keeps the extra clues.
    bool ForceNumClues() const { return forceNumClues; }
    void SetForceNumClues(bool value) { forceNumClues = value; }
    const std::vector<Strategy>& RejectedStrategies() const { return rules.rejectedStrategies; }
    void SetRejectedStrategies(std::vector<Strategy> value) { rules.rejectedStrategies = std::move(value); }
    const std::vector<Strategy>& RequiredStrategies() const { return rules.requiredStrategies; }
    void SetRequiredStrategies(std::vector<Strategy> value) { rules.requiredStrategies = std::move(value); }
    // Above 0, the same settings always give the same puzzle.
    int Seed() const { return seed; }
    void SetSeed(int value) { seed = value; }
    // Above 0, the seconds after which an attempt to fill the board is abandoned.
    float RestartTimeout() const { return restartTimeout; }
    void SetRestartTimeout(float value) { restartTimeout = value; }
    void SetPrintLogs(bool value) { printLogs = value; }
    void SetPrintVerboseLogs(bool value) { rules.printVerboseLogs = value; }

    // Results, to be read once the worker has stopped.
    const std::string& Error() const { return error; }
    const Sudoku::WorkingBoard& WorkingBoard() const { return board; }
    const GradeTotals& Totals() const { return totals; }
    // Nothing when the worker failed or was stopped early.
    const std::optional<PuzzleFile>& Puzzle() const { return puzzle; }

private:
    void Begin() override;
    void DoWork() override;

    bool Attempt();
    bool FillBoard();
    SolveBoardResult SolveBoard(bool canTimeout, bool onlyOneSolution);
    bool HasTimedOut() const;
    bool RemoveNumbers(int desiredNumberOfClues);
    bool RemoveClueIfUnique(int cellIndex);
    bool Grade();
    PuzzleFile ToPuzzleFile() const;

    int boxRows = 3;
    int boxCols = 3;
    int desiredNumClues = 0;
    bool forceNumClues = false;
    int seed = 0;
    float restartTimeout = 0;
    bool printLogs = false;
    Grader::Rules rules;

    std::string error;
    Sudoku::WorkingBoard board;
    GradeTotals totals;
    std::optional<PuzzleFile> puzzle;

    std::optional<platform::Random> random;
    std::chrono::steady_clock::time_point fillStart;
};

}  // namespace Pellorin::Sudoku
