#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "puzzle/generator/Strategies.h"

namespace Pellorin::Sudoku {

// How often each technique was used on the way to the solution.
struct GradeTotals {
    int steps = 0;
    int nakedSingles = 0;
    std::array<int, STRATEGY_COUNT> byStrategy{};

    int Of(Strategy strategy) const { return byStrategy[static_cast<size_t>(strategy)]; }
    std::string ToString() const;
};

// Solves a board as a person would, simplest technique first, and judges it by the techniques that took.
class Grader {
public:
    struct Rules {
        std::vector<Strategy> rejectedStrategies;  // the puzzle must not need any of these
        std::vector<Strategy> requiredStrategies;  // it must need at least one of these
        bool printVerboseLogs = false;
    };

    // The board must have its solved state, from which random placements take their numbers.
    Grader(WorkingBoard& board, platform::Random& random, const Rules& rules);

    // True when the puzzle is accepted. `shouldGiveUp` is asked before every step.
    bool Grade(const std::function<bool()>& shouldGiveUp);
    const GradeTotals& Totals() const { return totals; }

private:
    bool TakeStep();
    bool UseNakedSingles();
    bool UseStrategy(Strategy strategy);
    void PlaceRandomNumber();
    bool IsRejected(Strategy strategy) const;
    bool UsedRequiredStrategy() const;
    bool Reject(std::string_view reason) const;

    WorkingBoard& board;
    platform::Random& random;
    const Rules& rules;
    GradeTotals totals;
};

}  // namespace Pellorin::Sudoku
