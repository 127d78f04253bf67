/*
 * Plays a puzzle through in rounds and counts the techniques used. Grade calls TakeStep until the
 * board is full. TakeStep fills naked singles if there are any, and otherwise tries the permitted
 * strategies in enum order up to the first that finds something, so a round starts again from the
 * simplest. If none helps, a number from the solved state is revealed, but only when no strategy
 * is rejected. At the end the totals are held against the required strategies.
 */
#include "puzzle/generator/Grader.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/Log.h"
#include "puzzle/generator/BoardSolver.h"

namespace Pellorin::Sudoku {
namespace {

struct StrategyTexts {
    std::string_view totalName;
    std::string_view logFormat;  // of the unit's name {0} and index {1}, and the pattern's size {2} and cells {3}
};

constexpr std::string_view NAKED_GROUP_LOG = "NAKED GROUP {0} at of size {2} at cells {3}";
constexpr std::string_view HIDDEN_GROUP_LOG = "HIDDEN GROUP in {0} of size {2} at cells {3}";

// In the order of Strategy.
constexpr std::array<StrategyTexts, STRATEGY_COUNT> STRATEGY_TEXTS{{
    {"totalHiddenSingles", "HIDDEN SINGLE at {3}"},
    {"totalNakedPairs", NAKED_GROUP_LOG},
    {"totalNakedTriples", NAKED_GROUP_LOG},
    {"totalHiddenPairs", HIDDEN_GROUP_LOG},
    {"totalHiddenTriples", HIDDEN_GROUP_LOG},
    {"totalNakedQuads", NAKED_GROUP_LOG},
    {"totalHiddenQuads", HIDDEN_GROUP_LOG},
    {"totalPointingPairs", "POINTING PAIR/TRIPLE in box {1} at cells {3}"},
    {"totalBoxLineReductions", "BOX LINE REDUCTION in box {4} from {0} {1} at cells {3}"},
    {"totalRandomPlacements", ""},
}};

std::string CellText(const WorkingBoard& board, int cellIndex) {
    return fmt::format("({}, {})", board.At(cellIndex).row, board.At(cellIndex).col);
}

// Call this after the deduction is applied, since it prints the board as it stands. The last
// argument, {4}, is the box of the first cell, which will do because the cells of a box line
// reduction share one box.
void LogDeduction(const WorkingBoard& board, Strategy strategy, const Deduction& deduction) {
    std::vector<std::string> cells;
    for (int cellIndex : deduction.cells) cells.push_back(CellText(board, cellIndex));
    const std::string line = fmt::format(fmt::runtime(STRATEGY_TEXTS[static_cast<size_t>(strategy)].logFormat),
                                         deduction.unitName, deduction.unitIndex, cells.size(), fmt::join(cells, " "),
                                         board.At(deduction.cells.front()).boxIndex);
    Log::Info("{}\n{}", line, board.ToString());
}

}  // namespace

std::string GradeTotals::ToString() const {
    std::string text = fmt::format("totalSteps: {}\ntotalNakedSingles: {}\n", steps, nakedSingles);
    for (size_t strategy = 0; strategy < byStrategy.size(); ++strategy) {
        text += fmt::format("{}: {}\n", STRATEGY_TEXTS[strategy].totalName, byStrategy[strategy]);
    }
    return text;
}

// Board, random and rules are held by reference and must outlive the grader.
Grader::Grader(WorkingBoard& board, platform::Random& random, const Rules& rules)
    : board(board), random(random), rules(rules) {}

bool Grader::Grade(const std::function<bool()>& shouldGiveUp) {
    if (rules.printVerboseLogs) Log::Info("Grading puzzle:\n{}", board.ToString());
    while (!board.IsFull()) {
        // Giving up returns false just as a rejection does, but logs no reason. An empty
        // std::function would throw here.
        if (shouldGiveUp()) return false;
        if (!TakeStep()) return Reject("a rejected strategy was needed to solve the puzzle");
        // A step is one round, not one deduction: a round that fills 5 naked singles adds 1 here
        // and 5 to nakedSingles.
        ++totals.steps;
    }
    return UsedRequiredStrategy() || Reject("a required strategy was not used");
}

bool Grader::TakeStep() {
    if (UseNakedSingles()) return true;
    for (int number = 0; number < static_cast<int>(Strategy::RandomPlacement); ++number) {
        const auto strategy = static_cast<Strategy>(number);
        if (!IsRejected(strategy) && UseStrategy(strategy)) return true;
    }
    // Any technique that was left out might have made the progress, so nothing is revealed in its place.
    if (!rules.rejectedStrategies.empty()) return false;
    PlaceRandomNumber();
    return true;
}

bool Grader::UseNakedSingles() {
    const auto filled = PlaceNakedSingles(board);
    totals.nakedSingles += static_cast<int>(filled.size());
    if (rules.printVerboseLogs) {
        for (int cellIndex : filled) Log::Info("NAKED SINGLE at {}\n{}", CellText(board, cellIndex), board.ToString());
    }
    return !filled.empty();
}

bool Grader::UseStrategy(Strategy strategy) {
    const auto deductions = FindDeductions(board, strategy);
    for (const Deduction& deduction : deductions) {
        // The whole list was found on one board state, so an earlier entry may have done the work
        // of a later one, such as a hidden single seen from both its row and its box. Only news is
        // counted.
        if (!deduction.ApplyTo(board)) continue;
        ++totals.byStrategy[static_cast<size_t>(strategy)];
        if (rules.printVerboseLogs) LogDeduction(board, strategy, deduction);
    }
    // A non-empty list means progress, because its first entry was applied to the very board it
    // was found on.
    return !deductions.empty();
}

void Grader::PlaceRandomNumber() {
    const int cellIndex = PickMostConstrainedCell(board, random);
    // Only the choice of cell is random. The number comes from the solution, so it cannot lead to
    // a dead end.
    const int number = board.SolvedState()[cellIndex];
    board.SetNumber(cellIndex, number);
    ++totals.byStrategy[static_cast<size_t>(Strategy::RandomPlacement)];
    if (rules.printVerboseLogs) {
        Log::Info("RANDOM NUMBER {} on cell {}\n{}", number + 1, CellText(board, cellIndex), board.ToString());
    }
}

bool Grader::IsRejected(Strategy strategy) const {
    return std::ranges::find(rules.rejectedStrategies, strategy) != rules.rejectedStrategies.end();
}

// A requirement for a technique that is also rejected cannot be met, and does not count.
bool Grader::UsedRequiredStrategy() const {
    const auto& required = rules.requiredStrategies;
    // An empty list passes here, since all_of is true for no elements. With naked and hidden pairs
    // required and naked pairs rejected, a hidden pair must have been used.
    return std::ranges::all_of(required, [&](Strategy strategy) { return IsRejected(strategy); }) ||
           std::ranges::any_of(required, [&](Strategy strategy) { return totals.Of(strategy) > 0; });
}

bool Grader::Reject(std::string_view reason) const {
    if (rules.printVerboseLogs) Log::Info("Rejecting because {}", reason);
    return false;
}

}  // namespace Pellorin::Sudoku
