/*
 * Checks every puzzle and cage layout in the assets against the reference solver. LIBRARIES drives
 * both the graded test, which runs once for each library, and the search for duplicates across all
 * of them. Classic puzzles need one solution and the right difficulty. Killer puzzles need their
 * cages, and must yield to singles and cages with every fitting layout under every shift.
 */
#include <algorithm>
#include <set>

#include "puzzle/CageLayoutSet.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/PuzzleLibrary.h"
#include "puzzle/ReferenceSolver.h"
#include "support/EngineTest.h"

namespace {

using Pellorin::Sudoku::PuzzleLibrary;
using Pellorin::Sudoku::ReadPuzzleAsset;
using reference::Cells;
using reference::Solver;
using Layout = std::vector<Cells>;

// Group sizes for StallsToSolve: pairs decide the grade, and quads are the most that a puzzle may
// demand.
constexpr int PAIRS = 2;
constexpr int QUADS = 4;

enum class Kind { Singles, Hard, Expert, Killer };

// What a library must contain. The clue bounds are inclusive, and boxes are 3 by 3 unless an entry
// says otherwise.
struct Library {
    const char* name;
    size_t count;
    Kind kind;
    int fewestClues;
    int mostClues;
    int boxRows = 3;
    int boxCols = 3;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes.
void PrintTo(const Library& library, std::ostream* out) {
    *out << library.name;
}

constexpr Library LIBRARIES[] = {
    {"4x4", 50, Kind::Singles, 6, 8, 2, 2},       {"6x6", 100, Kind::Singles, 14, 17, 2, 3},
    {"16x16", 50, Kind::Singles, 140, 150, 4, 4}, {"easy", 300, Kind::Singles, 38, 42},
    {"medium", 300, Kind::Singles, 30, 34},       {"hard", 300, Kind::Hard, 26, 29},
    {"expert", 300, Kind::Expert, 22, 26},        {"daily_easy", 300, Kind::Singles, 38, 42},
    {"daily_medium", 300, Kind::Singles, 30, 34}, {"daily_hard", 300, Kind::Hard, 26, 29},
    {"daily_expert", 300, Kind::Expert, 22, 26},  {"killer", 100, Kind::Killer, 24, 28},
    {"killer_easy", 100, Kind::Killer, 30, 34},   {"killer_medium", 100, Kind::Killer, 23, 26},
    {"killer_hard", 100, Kind::Killer, 16, 19},   {"killer_expert", 100, Kind::Killer, 10, 12},
};

std::vector<Layout> ReadLayouts() {
    std::vector<Layout> layouts;
    for (const std::string& text : ReadPuzzleAsset("cages")) layouts.push_back(reference::ParseCages(text));
    return layouts;
}

// A layout fits when no cage repeats a digit. Shifting keeps different digits different, so one
// check on the stored solution holds for all shifts.
bool Fits(const Layout& layout, const reference::Puzzle& puzzle) {
    return std::ranges::all_of(layout, [&](const Cells& cage) {
        std::set<int> digits;
        return std::ranges::all_of(cage, [&](int cell) { return digits.insert(puzzle.solution[cell]).second; });
    });
}

// Grows a region from the first cell, which must exist, through neighbours that share a side.
// `reached` gets longer while it is walked, hence the loop by index. Rows and columns are compared
// apart, so cells 8 and 9 are not neighbours although their numbers are.
bool IsConnected(const Cells& cage) {
    Cells reached{cage.front()};
    for (size_t next = 0; next < reached.size(); ++next) {
        for (int cell : cage) {
            const int distance = std::abs(cell / 9 - reached[next] / 9) + std::abs(cell % 9 - reached[next] % 9);
            if (distance == 1 && std::ranges::count(reached, cell) == 0) reached.push_back(cell);
        }
    }
    return reached.size() == cage.size();
}

void ExpectFairClassic(const reference::Puzzle& puzzle, Kind kind) {
    const Solver solver(puzzle);
    EXPECT_EQ(solver.CountSolutions(), 1);

    const std::optional<int> stalls = solver.StallsToSolve(PAIRS);
    // No stall means Singles, one or two mean Hard, and three or more, or no way through with
    // pairs, mean Expert. An empty optional does not equal 0.
    const Kind found = stalls == 0 ? Kind::Singles : (stalls && *stalls <= 2 ? Kind::Hard : Kind::Expert);
    EXPECT_EQ(found, kind);
    // `stalls` is tested for having a value, so 0 stalls passes. Quads are tried only where pairs
    // do not get through.
    EXPECT_TRUE(stalls || solver.StallsToSolve(QUADS)) << "needs a guess";
}

// Reaching the stored solution by singles and cages alone also proves that there is no other.
void ExpectFairKiller(const reference::Puzzle& puzzle, const std::vector<Layout>& layouts) {
    // 2 stands for several solutions.
    EXPECT_EQ(Solver(puzzle).CountSolutions(), 2) << "the givens settle it without the cages";
    int fitting = 0;
    for (const Layout& layout : layouts) {
        if (!Fits(layout, puzzle)) continue;
        ++fitting;
        // Wrapping changes the sums unevenly, so each shift is a cage puzzle of its own. Stored
        // digits 0 and 8 add up to 1 + 9 = 10 without a shift, but to 2 + 1 = 3 with shift 1.
        for (int shift = 0; shift < 9; ++shift) {
            EXPECT_EQ(Solver(puzzle, layout, shift).StallsToSolve(PAIRS), 0) << "with shift " << shift;
        }
    }
    // Without this, a puzzle that no layout fits would pass unchecked.
    EXPECT_GT(fitting, 0);
}

class ShippedPuzzles : public EngineTest, public testing::WithParamInterface<Library> {};

TEST_P(ShippedPuzzles, AreFairAndOfTheirGrade) {
    const Library& expected = GetParam();
    const auto layouts = ReadLayouts();
    const auto library = PuzzleLibrary::Named(expected.name);
    EXPECT_EQ(library.Files().size(), expected.count);

    for (const std::string& text : library.Files()) {
        SCOPED_TRACE(text);
        // The game's parser must give back the exact text. A failed ASSERT ends the test for this
        // library, since the later checks would have little to go on.
        ASSERT_EQ(Pellorin::Sudoku::PuzzleFile::Parse(text).ToText(), text);
        const reference::Puzzle puzzle(text);
        ASSERT_EQ(std::pair(puzzle.boxRows, puzzle.boxCols), std::pair(expected.boxRows, expected.boxCols));
        EXPECT_GE(puzzle.ClueCount(), expected.fewestClues);
        EXPECT_LE(puzzle.ClueCount(), expected.mostClues);
        if (expected.kind == Kind::Killer) {
            ExpectFairKiller(puzzle, layouts);
        } else {
            ExpectFairClassic(puzzle, expected.kind);
        }
    }
}

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Each, ShippedPuzzles, testing::ValuesIn(LIBRARIES),
                         [](const auto& run) { return std::string(run.param.name); });

using ShippedLibrary = EngineTest;

// The givens with their digits renamed in order of appearance, since a digit shift makes a puzzle look new.
std::vector<int> PatternOf(const reference::Puzzle& puzzle) {
    // `names` maps each digit to its rank of appearance: givens 5, none, 2, 5 become 0, -1, 1, 0.
    // Any shift of the same puzzle gives the same pattern.
    std::vector<int> names(puzzle.boxRows * puzzle.boxCols, -1);
    int named = 0;
    std::vector<int> pattern;
    for (int given : puzzle.givens) {
        if (given >= 0 && names[given] < 0) names[given] = named++;
        pattern.push_back(given < 0 ? -1 : names[given]);
    }
    return pattern;
}

TEST_F(ShippedLibrary, HoldsNoPuzzleTwiceNotEvenWithItsDigitsRenamed) {
    // Shared by all libraries, so a puzzle that appears in both "easy" and "daily_easy" fails as
    // well.
    std::set<std::vector<int>> seen;
    for (const Library& library : LIBRARIES) {
        for (const std::string& text : ReadPuzzleAsset(library.name)) {
            EXPECT_TRUE(seen.insert(PatternOf(reference::Puzzle(text))).second) << library.name << ": " << text;
        }
    }
}

TEST_F(ShippedLibrary, LayoutsAreSmallConnectedCagesThatCoverTheBoard) {
    EXPECT_NO_THROW(Pellorin::Sudoku::CageLayoutSet::Load());
    const auto layouts = ReadLayouts();
    // The set drops equal layouts, so this counts the different ones.
    EXPECT_EQ(std::set(layouts.begin(), layouts.end()).size(), 40u);

    for (const Layout& layout : layouts) {
        // At most two cages may be a single cell, which gives its digit away.
        EXPECT_LE(std::ranges::count(layout, 1u, &Cells::size), 2);
        for (const Cells& cage : layout) {
            EXPECT_LE(cage.size(), 5u);
            // The first cell listed must be the cage's lowest number.
            EXPECT_EQ(cage.front(), std::ranges::min(cage));
            EXPECT_TRUE(IsConnected(cage)) << testing::PrintToString(cage);
        }
    }
}

}  // namespace
