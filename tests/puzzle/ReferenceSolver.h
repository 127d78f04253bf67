#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A second opinion on puzzles. It shares no code with the game or the generator, not even the parsing.
namespace reference {

using Cells = std::vector<int>;

struct Puzzle {
    explicit Puzzle(const std::string& text);
    int ClueCount() const;

    int boxRows = 0;
    int boxCols = 0;
    std::vector<int> solution;  // from 0
    std::vector<int> givens;    // -1 where there is none
};

std::vector<Cells> ParseCages(const std::string& text);

class Solver {
public:
    // The digits, and so the cages' sums, are those that the player sees under the shift.
    explicit Solver(const Puzzle& puzzle, const std::vector<Cells>& cageCells = {}, int shift = 0);

    // 0, 1, or 2 for "several".
    int CountSolutions() const { return CountSolutions(start); }

    // Reaches the puzzle's stored solution without guessing, and says how often singles (and cages) got stuck on the
    // way. Each time, all pointing and box-line steps in sight are taken, and all groups of up to `largestGroup` cells.
    std::optional<int> StallsToSolve(int largestGroup) const;

private:
    using Mask = std::uint32_t;
    using Grid = std::vector<Mask>;  // the candidates of each cell

    struct SummedCage {
        Cells cells;
        std::vector<Mask> digitSets;
    };

    int CountSolutions(Grid grid) const;
    bool Propagate(Grid& grid) const;
    bool ApplySingles(const Cells& unit, Grid& grid) const;
    void ApplyCage(const SummedCage& cage, Grid& grid) const;
    void ApplyGroups(const Cells& unit, int largestGroup, const Grid& seen, Grid& grid) const;
    void ApplyOverlap(const Cells& from, const Cells& to, const Grid& seen, Grid& grid) const;

    Mask allDigits;
    std::vector<Cells> units;
    std::vector<SummedCage> cages;
    Grid start;
    Grid solved;
};

}  // namespace reference
