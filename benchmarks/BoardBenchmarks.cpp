#include <benchmark/benchmark.h>

#include <chrono>

#include "ResidentMemory.h"
#include "app/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "play/board/PuzzleBoard.h"
#include "play/killer/KillerSudokuManager.h"
#include "support/Playing.h"

namespace {

using namespace Pellorin::Sudoku;
using namespace Playing;

constexpr WindowSize WINDOW{540, 960};
constexpr WindowSize PHONE{1080, 1920};

PuzzleBoard& Board() {
    return *Engine::Current().Root().Find("game")->GetInChildren<PuzzleBoard>();
}

void RunFrame() {
    Engine::Current().Frame(HeadlessApp::FRAME_SECONDS);
}

void Begin(AppDriver& app, const std::string& groupId, WindowSize size) {
    app.options.size = size;
    LaunchPastFirstRun(app);
    groupId == PuzzleGroupData::GROUP_TYPE_KILLER ? KillerSudokuManager::Instance()->PlayKiller()
                                                  : Game().PlayNewGame(groupId);
    WaitUntilPlaying(app);
}

/// Every digit, in every blank cell.
void FillWithNotes(AppDriver& app) {
    for (const Cell cell : UnsolvedCells()) {
        for (int digit = 1; digit <= Puzzle().boardSize; ++digit) Puzzle().AddNote(cell.row, cell.col, digit);
    }
    Board().Setup(Game().ActivePuzzleData());
    app.Wait(1);
}

/// From the release of the key to the painted frame. The digit is correct, so its notes all over the board light up.
void TapOnADigit(benchmark::State& state, const char* groupId) {
    AppDriver app;
    Begin(app, groupId, WINDOW);
    FillWithNotes(app);
    const Cell cell = UnsolvedCells().front();
    const Vec2 key =
        app.ElementNamed("digit_" + std::to_string(Puzzle().GetCorrectNumber(cell.row, cell.col))).Center();
    TapCell(app, cell);
    for (auto _ : state) {
        Engine::Current().Post({.type = platform::InputEvent::Type::PointerDown, .x = key.x, .y = key.y});
        RunFrame();
        const auto released = std::chrono::steady_clock::now();
        Engine::Current().Post({.type = platform::InputEvent::Type::PointerUp, .x = key.x, .y = key.y});
        RunFrame();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - released).count());
        if (Puzzle().undoStack.empty()) state.SkipWithError("The tap placed no digit");
        Board().Undo();
    }
}
BENCHMARK_CAPTURE(TapOnADigit, 9x9, "expert")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TapOnADigit, 16x16, "16x16")->UseManualTime()->Unit(benchmark::kMillisecond);

/// The longest frame of a quick typist's burst of right digits, ten keys a second, on a 16x16 board full of notes at
/// 1080x1920, with the undo history of a game well under way. Each digit is a move that the game saves soon after,
/// so the burst's saves fall among its frames; the last second lets the last of them come.
void TypeABurstOfMoves(benchmark::State& state) {
    constexpr int MOVES = 30;
    constexpr int HISTORY = 200;
    constexpr double KEY_SECONDS = 0.1;
    AppDriver app;
    Begin(app, "16x16", PHONE);
    FillWithNotes(app);
    const std::vector<Cell> cells = UnsolvedCells();
    Board().SetCellsSelected(cells.back().row, cells.back().col);
    Board().ToggleNotes(true);
    for (int move = 0; move < HISTORY; ++move) Board().SetNumber(1);
    Board().ToggleNotes(false);
    app.Wait(1);
    double longestOfAll = 0;
    for (auto _ : state) {
        double longest = 0;
        app.Headless().onFrame = [&longest](double milliseconds) { longest = std::max(longest, milliseconds); };
        for (int move = 0; move < MOVES; ++move) {
            const Cell cell = cells[move];
            Board().SetCellsSelected(cell.row, cell.col);
            const int digit = Puzzle().GetCorrectNumber(cell.row, cell.col);
            app.PressKey(static_cast<platform::Key>(static_cast<int>(platform::Key::Digit1) + digit - 1));
            app.Wait(KEY_SECONDS - 2 * HeadlessApp::FRAME_SECONDS);
        }
        app.Wait(1);
        app.Headless().onFrame = nullptr;
        state.SetIterationTime(longest / 1000);
        longestOfAll = std::max(longestOfAll, longest);
        if (UnsolvedCells().size() != cells.size() - MOVES) state.SkipWithError("A key placed no digit");
        for (int move = 0; move < MOVES; ++move) Board().Undo();
        app.Wait(1);
    }
    state.counters["longest_ms"] = longestOfAll;
}
BENCHMARK(TypeABurstOfMoves)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void FullRedrawOf16x16(benchmark::State& state) {
    AppDriver app;
    Begin(app, "16x16", PHONE);
    FillWithNotes(app);
    for (auto _ : state) {
        Engine::Current().GetCanvas().RepaintAll();
        RunFrame();
    }
}
BENCHMARK(FullRedrawOf16x16)->Unit(benchmark::kMillisecond);

/// With the frame that shows it, and with cells that an earlier game has made.
void SetUpABoard(benchmark::State& state, const char* groupId) {
    AppDriver app;
    Begin(app, groupId, WINDOW);
    FillWithNotes(app);
    for (auto _ : state) {
        Board().Setup(Game().ActivePuzzleData());
        Engine::Current().GetCanvas().RepaintAll();
        RunFrame();
    }
}
BENCHMARK_CAPTURE(SetUpABoard, 9x9, "expert")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SetUpABoard, killer, "KillerSudoku")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SetUpABoard, 16x16, "16x16")->Unit(benchmark::kMillisecond);

/// The worst case: a 16x16 game full of notes, and none of its cells made yet.
void SetUpTheFirstBoard(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<AppDriver>();
        LaunchPastFirstRun(*app);
        const auto puzzle = Game().GetPuzzleGroup("16x16")->GetPuzzle();
        for (const Cell cell : AllCellsOf(*puzzle)) {
            for (int digit = 1; digit <= puzzle->boardSize; ++digit) puzzle->AddNote(cell.row, cell.col, digit);
        }
        state.ResumeTiming();
        Board().Setup(puzzle);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(SetUpTheFirstBoard)->Iterations(5)->Unit(benchmark::kMillisecond);

/// Run this one alone, since the process keeps memory that other benchmarks have used.
void MemoryInA9x9Game(benchmark::State& state) {
    AppDriver app;
    Begin(app, "expert", WINDOW);
    FillWithNotes(app);
    for (auto _ : state) RunFrame();
    state.counters["resident_MB"] = ResidentMegabytes();
}
BENCHMARK(MemoryInA9x9Game);

}  // namespace
