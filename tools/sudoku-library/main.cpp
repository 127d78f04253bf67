/*
 * Remakes the puzzle library from the command line. main reads the folder and thread count, and
 * WriteLibrary sends the classic files, the cage layouts and the killer files through one
 * LibraryWriter. The tables hold each file's name, size, first seed and recipe. Their order
 * matters, because the writer skips a pattern that an earlier file took.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "CageMaker.h"
#include "ClassicMaker.h"
#include "KillerMaker.h"
#include "LibraryWriter.h"

namespace {

using namespace Pellorin::Sudoku;

constexpr int DEFAULT_THREADS = 4;
constexpr int MAX_THREADS = 64;
// The killer files share the layouts made from this seed, so another value can change their
// puzzles as well as the cages file.
constexpr int CAGE_SEED = 1;

template <class Recipe>
struct LibraryFile {
    const char* name;
    size_t count;
    int firstSeed;
    Recipe recipe;
};

// The plain and the daily file of a grade share a recipe and differ in their seeds.
constexpr ClassicRecipe EASY{.grade = Grade::Singles, .fewestClues = 38, .mostClues = 42};
constexpr ClassicRecipe MEDIUM{.grade = Grade::Singles, .fewestClues = 30, .mostClues = 34};
constexpr ClassicRecipe HARD{.grade = Grade::Hard, .fewestClues = 26, .mostClues = 29};
constexpr ClassicRecipe EXPERT{.grade = Grade::Expert, .fewestClues = 22, .mostClues = 26};

// First seeds lie a million apart. Were the ranges of "hard" and "daily_hard" to meet, the shared
// recipe would make the same puzzles again and the writer would drop them.
constexpr LibraryFile<ClassicRecipe> CLASSIC_FILES[] = {
    {"4x4", 50, 1'000'000, {.boxRows = 2, .boxCols = 2, .fewestClues = 6, .mostClues = 8}},
    {"6x6", 100, 2'000'000, {.boxRows = 2, .boxCols = 3, .fewestClues = 14, .mostClues = 17}},
    {"16x16", 50, 3'000'000, {.boxRows = 4, .boxCols = 4, .fewestClues = 140, .mostClues = 150}},
    {"easy", 300, 4'000'000, EASY},
    {"medium", 300, 5'000'000, MEDIUM},
    {"hard", 300, 6'000'000, HARD},
    {"expert", 300, 7'000'000, EXPERT},
    {"daily_easy", 300, 8'000'000, EASY},
    {"daily_medium", 300, 9'000'000, MEDIUM},
    {"daily_hard", 300, 10'000'000, HARD},
    {"daily_expert", 300, 11'000'000, EXPERT},
};

constexpr LibraryFile<KillerRecipe> KILLER_FILES[] = {
    {"killer", 100, 12'000'000, {.fewestClues = 24, .mostClues = 28}},
    {"killer_easy", 100, 13'000'000, {.fewestClues = 30, .mostClues = 34}},
    {"killer_medium", 100, 14'000'000, {.fewestClues = 23, .mostClues = 26}},
    {"killer_hard", 100, 15'000'000, {.fewestClues = 16, .mostClues = 19}},
    {"killer_expert", 100, 16'000'000, {.fewestClues = 10, .mostClues = 12}},
};

void WriteLibrary(const std::string& folder, int threadCount) {
    LibraryWriter writer(folder, threadCount);
    for (const auto& file : CLASSIC_FILES) {
        // Capturing by reference works because WritePuzzles joins its threads before it returns.
        writer.WritePuzzles(file.name, file.count, file.firstSeed,
                            [&](int seed) { return MakeClassicPuzzle(file.recipe, seed); });
    }

    // Made once, so the killer puzzles use the same list that goes into the cages file.
    const auto layouts = MakeCageLayouts(CAGE_SEED);
    writer.WriteCages(layouts);
    for (const auto& file : KILLER_FILES) {
        writer.WritePuzzles(file.name, file.count, file.firstSeed,
                            [&](int seed) { return MakeKillerPuzzle(file.recipe, layouts, seed); });
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    int threadCount = DEFAULT_THREADS;
    CLI::App app("Remakes the game's puzzles and cage layouts. Every run gives the same files.");
    app.add_option("folder", folder, "Where to write them: assets/puzzles")->required();
    app.add_option("--threads", threadCount, "How many puzzles to work on at once")
        ->check(CLI::Range(1, MAX_THREADS))
        ->capture_default_str();
    // The macro returns from main itself on a bad argument and after printing the help.
    CLI11_PARSE(app, argc, argv);

    try {
        WriteLibrary(folder, threadCount);
    } catch (const std::exception& error) {
        // The leading line break moves the message off an unfinished progress line.
        std::cerr << "\nsudoku-library: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
