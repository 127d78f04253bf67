/*
 * Turns command-line options into a run of puzzles, printed one to a line. The parser checks the
 * count and the seed on their own; the box shape and the clue count are checked afterwards,
 * because the clue limit depends on the box. Each puzzle gets its own creator and its own seed, so
 * one from the middle of a run can be made again alone from its seed.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <stdexcept>

#include "platform/Random.h"
#include "puzzle/PuzzleError.h"
#include "puzzle/PuzzleText.h"
#include "puzzle/generator/SudokuCreatorWorker.h"

namespace {

using namespace Pellorin::Sudoku;

// Both limits together keep the seed of the last puzzle within an int.
constexpr int MAX_SEED = 2'000'000'000;
// The last seed is at most 2,000,000,000 + 99,999,999 = 2,099,999,999, below the int limit of
// 2,147,483,647.
constexpr int MAX_COUNT = 100'000'000;

struct Options {
    std::string box = "3x3";
    int clues = 0;
    int count = 1;
    int seed = 0;
};

struct BoxShape {
    int rows;
    int cols;
};

BoxShape ParseBox(const std::string& text) {
    const auto sides = PuzzleText::Split(text, 'x');
    try {
        // Thrown inside the `try` so that the handler below puts the option's name and text in
        // front, as it does for any other `PuzzleError` from here.
        if (sides.size() != 2) throw PuzzleError("write it as ROWSxCOLUMNS, such as 3x3");
        const BoxShape box{PuzzleText::ParseInt(sides[0]), PuzzleText::ParseInt(sides[1])};
        RequireBoxShape(box.rows, box.cols);
        return box;
    } catch (const PuzzleError& error) {
        throw std::runtime_error("--box " + text + ": " + error.what());
    }
}

PuzzleFile Generate(BoxShape box, int clues, int seed) {
    SudokuCreatorWorker creator;
    creator.SetBoxRows(box.rows);
    creator.SetBoxCols(box.cols);
    creator.SetDesiredNumClues(clues);
    creator.SetSeed(seed);
    creator.Run();
    if (!creator.Puzzle()) throw std::runtime_error(creator.Error());
    return *creator.Puzzle();
}

void PrintPuzzles(const Options& options) {
    const BoxShape box = ParseBox(options.box);
    const int boardSize = box.rows * box.cols;
    // A box of 2x3 makes a board of side 6, so up to 36 clues are allowed.
    PuzzleText::RequireInRange(options.clues, 0, boardSize * boardSize, "--clues");

    const int firstSeed =
        options.seed > 0 ? options.seed : platform::Random(platform::Random::FreshSeed()).Range(1, MAX_SEED);
    for (int made = 0; made < options.count; ++made) {
        // The flush makes a failed write show in the check that follows, before time goes into
        // another puzzle.
        std::cout << Generate(box, options.clues, firstSeed + made).ToText() << std::endl;
        if (!std::cout) throw std::runtime_error("the output could not be written");
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Prints Sudoku puzzles that have exactly one solution, one puzzle file's text to a line.");
    app.add_option("--box", options.box, "Rows x columns of one box: 2x2, 2x3, 3x3, 4x4")->capture_default_str();
    app.add_option("--clues", options.clues, "Clues to keep; more stay where a unique solution needs them")
        ->capture_default_str();
    app.add_option("--count", options.count, "How many puzzles")
        ->check(CLI::Range(0, MAX_COUNT))
        ->capture_default_str();
    app.add_option("--seed", options.seed, "Seed of the first puzzle; the others count up from it. 0 picks one")
        ->check(CLI::Range(0, MAX_SEED));
    CLI11_PARSE(app, argc, argv);

    try {
        PrintPuzzles(options);
    } catch (const std::exception& error) {
        std::cerr << "sudoku-generate: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
