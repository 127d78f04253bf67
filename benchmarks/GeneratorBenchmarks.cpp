/*
 * Times the making of whole Sudoku puzzles, with a new creator for each, so its construction
 * counts too.
 */
#include <benchmark/benchmark.h>

#include "puzzle/generator/SudokuCreatorWorker.h"

namespace {

using Pellorin::Sudoku::SudokuCreatorWorker;

// One whole puzzle for each seed in turn, as sudoku-generate makes them.
void Generate(benchmark::State& state, int boxSide, int clues) {
    int seed = 0;
    for (auto _ : state) {
        SudokuCreatorWorker creator;
        creator.SetBoxRows(boxSide);
        creator.SetBoxCols(boxSide);
        creator.SetDesiredNumClues(clues);
        // Seeds run 1, 2, 3 and so on, so the time is an average over puzzles that depends on the
        // iteration count.
        creator.SetSeed(++seed);
        creator.Run();
        benchmark::DoNotOptimize(creator.Puzzle());
    }
}

BENCHMARK_CAPTURE(Generate, 9x9_fewest_clues, 3, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generate, 16x16_140_clues, 4, 140)->Unit(benchmark::kMillisecond);

}  // namespace
