/*
 * Solves sudoku and killer puzzles on bit masks, where bit 0 of a cell's mask stands for digit 1.
 * The Solver constructor turns a parsed Puzzle and its cages into units, summed cages, a start
 * grid and the solved grid. Propagate then strikes candidates by cages and singles until nothing
 * changes. CountSolutions branches on top of it, while StallsToSolve never guesses and turns to
 * groups and overlaps only when Propagate is stuck.
 */
#include "puzzle/ReferenceSolver.h"

#include <algorithm>
#include <bit>
#include <sstream>

namespace reference {
namespace {

// An empty text gives no pieces, and a separator at the end adds no empty piece.
std::vector<std::string> Pieces(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

// Clearing the lowest bit leaves nothing when at most one was set: 0b0100 is settled, 0b0110 is
// not. An empty mask counts as settled too, so callers that care must test for 0.
bool IsSettled(std::uint32_t candidates) {
    return (candidates & (candidates - 1)) == 0;
}

// Every set of the digits 1 to 9, filed by its size and its sum.
const std::vector<std::uint32_t>& DigitSets(size_t size, int sum) {
    // Built once, on first use. Sizes run from 0 to 9 and sums from 0 to 45, and `at` throws
    // outside them. Size 2 with sum 5 holds {1,4} and {2,3}.
    static const auto table = [] {
        std::vector sets(10, std::vector<std::vector<std::uint32_t>>(46));
        for (std::uint32_t set = 0; set < 1 << 9; ++set) {
            int total = 0;
            for (int digit = 1; digit <= 9; ++digit) total += (set >> (digit - 1) & 1) * digit;
            sets[std::popcount(set)][total].push_back(set);
        }
        return sets;
    }();
    return table.at(size).at(sum);
}

bool Holds(const Cells& cells, int cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

}  // namespace

Puzzle::Puzzle(const std::string& text) {
    const auto entries = Pieces(text, ',');
    boxRows = std::stoi(entries.at(1));
    boxCols = std::stoi(entries.at(2));
    for (size_t entry = 3; entry < entries.size(); ++entry) {
        // The flag doubles as the offset of the number: "t3" is read from index 1, "3" from index
        // 0.
        const bool isGiven = entries[entry][0] == 't';
        solution.push_back(std::stoi(entries[entry].substr(isGiven)));
        givens.push_back(isGiven ? solution.back() : -1);
    }
}

int Puzzle::ClueCount() const {
    return static_cast<int>(std::ssize(givens) - std::ranges::count(givens, -1));
}

std::vector<Cells> ParseCages(const std::string& text) {
    std::vector<Cells> cages;
    for (const std::string& cage : Pieces(text, '|')) {
        cages.emplace_back();
        for (const std::string& cell : Pieces(cage, ',')) cages.back().push_back(std::stoi(cell));
    }
    return cages;
}

Solver::Solver(const Puzzle& puzzle, const std::vector<Cells>& cageCells, int shift) {
    const int size = puzzle.boxRows * puzzle.boxCols;
    // Stored digits count from 0 and the shift wraps around: on a 9x9 board, a stored 8 under
    // shift 3 becomes (8 + 3) % 9 + 1 = 3.
    const auto digitAt = [&](int cell) { return (puzzle.solution.at(cell) + shift) % size + 1; };
    allDigits = (1u << size) - 1;
    units.resize(3 * size);
    for (int cell = 0; cell < size * size; ++cell) {
        const int row = cell / size;
        const int col = cell % size;
        // There are boxRows boxes side by side. With boxes of 2 rows and 3 columns, row 3 and
        // column 4 give 3 - 1 + 1 = box 3. Units are filed as rows, columns, then boxes, and
        // StallsToSolve relies on that order.
        const int box = row - row % puzzle.boxRows + col / puzzle.boxCols;
        for (int unit : {row, size + col, 2 * size + box}) units[unit].push_back(cell);
        solved.push_back(1u << (digitAt(cell) - 1));
        start.push_back(puzzle.givens[cell] < 0 ? allDigits : solved.back());
    }
    for (const Cells& cells : cageCells) {
        int sum = 0;
        for (int cell : cells) sum += digitAt(cell);
        cages.push_back({cells, DigitSets(cells.size(), sum)});
    }
}

// Takes the grid by value, so each branch strikes candidates in its own copy.
int Solver::CountSolutions(Grid grid) const {
    if (!Propagate(grid)) return 0;
    // The open cell with the fewest candidates keeps the branching small. Settled cells rank as
    // 99, so one can come out lowest only when no open cell is left.
    Mask& open =
        *std::ranges::min_element(grid, {}, [](Mask mask) { return IsSettled(mask) ? 99 : std::popcount(mask); });
    if (IsSettled(open)) return 1;

    int found = 0;
    // `untried & -untried` picks the lowest candidate and the step clears it: 0b0110 tries 0b0010,
    // then 0b0100. The search stops once two solutions are known.
    for (Mask untried = open; untried != 0 && found < 2; untried &= untried - 1) {
        open = untried & -untried;
        found += CountSolutions(grid);
    }
    // A branch can add 2 to an earlier 1, so the sum may be 3.
    return std::min(found, 2);
}

std::optional<int> Solver::StallsToSolve(int largestGroup) const {
    Grid grid = start;
    for (int stalls = 0; Propagate(grid); ++stalls) {
        if (grid == solved) return stalls;
        // Every step of a round reads this snapshot and writes to `grid`. The outcome therefore
        // does not depend on the order of the steps, and a stall counts once however many of them
        // help.
        const Grid seen = grid;
        for (const Cells& unit : units) ApplyGroups(unit, largestGroup, seen, grid);
        const size_t firstBox = units.size() / 3 * 2;
        for (size_t box = firstBox; box < units.size(); ++box) {
            for (size_t line = 0; line < firstBox; ++line) {
                ApplyOverlap(units[box], units[line], seen, grid);
                ApplyOverlap(units[line], units[box], seen, grid);
            }
        }
        // Neither groups nor overlaps struck anything, so another round would be the same.
        if (grid == seen) break;
    }
    return std::nullopt;
}

// False when the grid turns out to have no solution.
bool Solver::Propagate(Grid& grid) const {
    // `before` starts empty and so differs from the grid, which ensures a first pass. Candidates
    // are only ever removed, so the loop ends.
    for (Grid before; before != grid;) {
        before = grid;
        // A cage that cannot be filled empties its cells, and ApplySingles then reports the
        // contradiction.
        for (const SummedCage& cage : cages) ApplyCage(cage, grid);
        for (const Cells& unit : units) {
            if (!ApplySingles(unit, grid)) return false;
        }
    }
    return true;
}

bool Solver::ApplySingles(const Cells& unit, Grid& grid) const {
    Mask settled = 0, anywhere = 0, repeated = 0;
    for (int cell : unit) {
        const Mask candidates = grid[cell];
        if (IsSettled(candidates)) {
            // Either a cell has run out of candidates or two settled cells share a digit.
            if (candidates == 0 || (settled & candidates)) return false;
            settled |= candidates;
        }
        repeated |= anywhere & candidates;
        anywhere |= candidates;
    }
    for (int cell : unit) {
        Mask& candidates = grid[cell];
        // Settled cells must be skipped, since `settled` contains their own digit.
        if (IsSettled(candidates)) continue;
        candidates &= ~settled;
        // A digit that only one cell can hold belongs there: with {1,2}, {1,2} and {1,2,3}, the
        // third cell becomes 3.
        if (candidates & ~repeated) candidates &= ~repeated;
    }
    // Some digit without a cell also means that there is no solution.
    return anywhere == allDigits;
}

void Solver::ApplyCage(const SummedCage& cage, Grid& grid) const {
    Mask settled = 0;
    for (int cell : cage.cells) settled |= IsSettled(grid[cell]) ? grid[cell] : 0;
    Mask anywhere = 0;
    for (int cell : cage.cells) {
        if (!IsSettled(grid[cell])) grid[cell] &= ~settled;
        anywhere |= grid[cell];
    }
    Mask allowed = 0;
    for (Mask set : cage.digitSets) {
        // A set counts only if each of its digits has a cell and each cell can take one of its
        // digits. For sum 5 over {1,2,3} and {4,5}, {2,3} fails on the second cell, so {1,4}
        // leaves 1 and 4.
        if (set & ~anywhere) continue;
        if (std::ranges::all_of(cage.cells, [&](int cell) { return grid[cell] & set; })) allowed |= set;
    }
    for (int cell : cage.cells) grid[cell] &= allowed;
}

// Any N open cells with N digits between them own those digits. The other open cells then form a hidden group.
void Solver::ApplyGroups(const Cells& unit, int largestGroup, const Grid& seen, Grid& grid) const {
    Cells open;
    std::ranges::copy_if(unit, std::back_inserter(open), [&](int cell) { return !IsSettled(seen[cell]); });
    const int openCount = static_cast<int>(open.size());
    for (Mask subset = 1; subset < 1u << openCount; ++subset) {
        const int size = std::popcount(subset);
        // A subset is judged by the smaller of itself and its complement. Five cells out of seven
        // pass a limit of 2, because they leave a hidden pair.
        if (std::min(size, openCount - size) > largestGroup) continue;
        Mask digits = 0;
        for (int member = 0; member < openCount; ++member) digits |= subset >> member & 1 ? seen[open[member]] : 0;
        if (std::popcount(digits) != size) continue;
        for (int other = 0; other < openCount; ++other) grid[open[other]] &= subset >> other & 1 ? allDigits : ~digits;
    }
}

// Digits that `from` can hold only where it crosses `to` leave the rest of `to`.
void Solver::ApplyOverlap(const Cells& from, const Cells& to, const Grid& seen, Grid& grid) const {
    // Each cell of `from` outside `to` rules out its candidates. A box and a line that do not
    // cross end up with 0, as Propagate has already found a place for every digit in every unit.
    Mask confined = allDigits;
    for (int cell : from) confined &= Holds(to, cell) ? allDigits : ~seen[cell];
    if (confined == 0) return;
    for (int cell : to) grid[cell] &= Holds(from, cell) ? allDigits : ~confined;
}

}  // namespace reference
