// The benchmarks' main: after the usual report, a table of each figure beside the target that the game has to meet.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// About 16.67 ms, a frame at 60 a second. The 1000.0 matters: whole numbers would divide to 16.
constexpr double ONE_FRAME_MS = 1000.0 / 60;

/// A figure of one benchmark. An empty `counter` means the time of an iteration, in milliseconds; no `limit`, a figure
/// that is reported with no target.
struct Target {
    // Has to equal the full registered name, with its arguments and suffixes such as
    // "/iterations:5" and "/manual_time". Changing a benchmark's iterations or timing mode changes
    // that name, and its row then drops out of the table without a message.
    std::string_view benchmark;
    std::string_view what;
    // The highest figure that still passes, itself included. Zero is a real limit, as for the
    // still home screen's pixels, and differs from an empty one.
    std::optional<double> limit;
    // The value under this name is taken as it stands, with no conversion of time, so it must
    // already be in `unit`.
    std::string_view counter = {};
    // Only a label for printing; it converts nothing.
    std::string_view unit = "ms";
};

// Rows are printed in this order, whatever order the benchmarks ran in. The fields are given by
// position, so a row that names a unit has to name a counter before it.
const Target TARGETS[] = {
    {"TapOnADigit/9x9/manual_time", "tap on a digit to its frame, 9x9 full of notes, 540x960", 2},
    {"TapOnADigit/16x16/manual_time", "tap on a digit to its frame, 16x16 full of notes, 540x960", 4},
    {"TypeABurstOfMoves/iterations:5/manual_time", "longest frame of typed moves, saved as they go, 16x16, 1080x1920",
     16, "longest_ms"},
    {"FullRedrawOf16x16", "full redraw of a 16x16 board full of notes, 1080x1920", 10},
    {"SetUpABoard/9x9", "setting up a 9x9 board", ONE_FRAME_MS},
    {"SetUpABoard/killer", "setting up a Killer board", ONE_FRAME_MS},
    {"SetUpABoard/16x16", "setting up a 16x16 board", ONE_FRAME_MS},
    {"SetUpTheFirstBoard/iterations:5", "setting up the first 16x16 board of a run", ONE_FRAME_MS},
    {"MemoryInA9x9Game", "resident memory in a 9x9 game (run alone)", 60, "resident_MB", "MB"},
    {"Generate/9x9_fewest_clues", "generating a 9x9 puzzle, fewest clues", 2},
    {"Generate/16x16_140_clues", "generating a 16x16 puzzle, 140 clues", {}},
    {"AutosaveWithDays/normal_game/365/manual_time", "autosave in a normal game, 365 daily days", ONE_FRAME_MS},
    {"AutosaveWithDays/daily_game/365/manual_time", "autosave in a daily game, 365 daily days", ONE_FRAME_MS},
    {"AutosaveWithDays/normal_game/1893/manual_time", "autosave in a normal game, every day since 2021", ONE_FRAME_MS},
    {"AutosaveWithDays/daily_game/1893/manual_time", "autosave in a daily game, every day since 2021", {}},
    {"LoadDailyFile/1893", "loading the daily file, every day since 2021", 1000},
    {"GoToBricksWithDays/1893/iterations:5/manual_time", "longest frame of a trip to bricks, every day since 2021",
     ONE_FRAME_MS},
    {"ComeBackHomeWithDays/365/iterations:5/manual_time", "longest frame of coming home, 365 daily days", ONE_FRAME_MS},
    {"ComeBackHomeWithDays/1893/iterations:5/manual_time", "longest frame of coming home, every day since 2021",
     ONE_FRAME_MS},
    {"FrameDuringMergeChain/as_drawn/manual_time", "bricks: frame during a chain of merges, 540x960", 4},
    {"FrameDuringMergeChain/repainted/manual_time", "bricks: the same, all repainted", 4},
    {"SaveAtAFallStep", "bricks: saving at a fall step", ONE_FRAME_MS},
    {"StillFrameOfTheHomeScreen", "pixels a still home screen repaints", 0, "pixels", "px"},
    {"LongestFrameOfAnyChange/scale:1/iterations:1/manual_time", "longest frame of any screen change or popup, 540x960",
     ONE_FRAME_MS},
    {"LongestFrameOfAnyChange/scale:2/iterations:1/manual_time",
     "longest frame of any screen change or popup, 1080x1920", ONE_FRAME_MS},
    {"OpenTheLanguagePopup/scale:1/iterations:1/manual_time",
     "longest frame of the language popup, Settings still, 540x960", ONE_FRAME_MS},
    {"OpenTheLanguagePopup/scale:2/iterations:1/manual_time",
     "longest frame of the language popup, Settings still, 1080x1920", ONE_FRAME_MS},
    {"ChooseALanguage/japanese/scale:1/iterations:1/manual_time", "longest frame of choosing Japanese, 540x960",
     ONE_FRAME_MS},
    {"ChooseALanguage/japanese/scale:2/iterations:1/manual_time", "longest frame of choosing Japanese, 1080x1920",
     ONE_FRAME_MS},
    {"ChooseALanguage/korean/scale:1/iterations:1/manual_time", "longest frame of choosing Korean, 540x960",
     ONE_FRAME_MS},
    {"ChooseALanguage/korean/scale:2/iterations:1/manual_time", "longest frame of choosing Korean, 1080x1920",
     ONE_FRAME_MS},
    {"ShareEachCard/scale:1/iterations:1/manual_time", "longest frame of sharing each card, 540x960", ONE_FRAME_MS},
    {"ShareEachCard/scale:2/iterations:1/manual_time", "longest frame of sharing each card, 1080x1920", ONE_FRAME_MS},
    {"BuildTheMainScene/iterations:3/manual_time", "building \"Main\" and its first frame (in process)", 100},
};

// The adjusted time is per iteration, in the unit the benchmark chose. Dividing by that unit's
// count per second gives seconds: 2500 in microseconds is 2500 / 1000000 * 1000 = 2.5 ms.
double Milliseconds(const benchmark::BenchmarkReporter::Run& run) {
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1000;
}

class TargetReporter : public benchmark::ConsoleReporter {
public:
    // Called repeatedly as benchmarks finish, so the runs are gathered here and the table waits
    // for Finalize.
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            // Skips aggregates of repetitions, such as means, and runs that failed, whose figures
            // would mean nothing beside a target.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) runs.push_back(run);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        fmt::print("\n");
        for (const Target& target : TARGETS) Print(target);
    }

private:
    void Print(const Target& target) const {
        // The first match wins, so of several repetitions under one name only the first is judged.
        // A benchmark that was filtered out has no run and gets no row.
        const auto run = std::ranges::find(runs, target.benchmark, &Run::benchmark_name);
        if (run == runs.end()) return;
        double figure = Milliseconds(*run);
        if (!target.counter.empty()) {
            const auto counter = run->counters.find(std::string(target.counter));
            // No row is better than the iteration's time printed under a counter's description.
            if (counter == run->counters.end()) return;
            figure = counter->second.value;
        }
        const std::string limit = target.limit ? fmt::format("{:.4g} {}", *target.limit, target.unit) : "(report)";
        // Compares the unrounded figure, so 16.668 against one frame prints as 16.67 beside 16.67
        // and is still MISSED.
        const std::string_view verdict = !target.limit ? "" : figure <= *target.limit ? "met" : "MISSED";
        fmt::print("| {} | {:.4g} {} | {} | {} |\n", target.what, figure, target.unit, limit, verdict);
    }

    std::vector<Run> runs;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows; anything left over, such as a mistyped flag,
    // ends the program before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TargetReporter reporter;
    // Finalize runs inside this call, so the table is out before Shutdown. A MISSED target is only
    // printed and leaves the exit status at 0.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
