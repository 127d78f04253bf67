#include <benchmark/benchmark.h>

#include <chrono>

#include "app/HeadlessApp.h"
#include "bricks/game/BricksGameController.h"
#include "bricks/select/GameSelector.h"
#include "bricks/state/UserProgress.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "support/Playing.h"

namespace {

using namespace Pellorin::Bricks;

constexpr WindowSize WINDOW{540, 960};
constexpr const char* GAME = "classic";

BricksGameController* Game() {
    auto* selector = Engine::Current().SceneRoot().Get<GameSelector>();
    return selector ? dynamic_cast<BricksGameController*>(selector->CurrentGame()) : nullptr;
}

void RunFrame() {
    Engine::Current().Frame(HeadlessApp::FRAME_SECONDS);
}

void EnterBricks(AppDriver& app) {
    app.options.size = WINDOW;
    Playing::LaunchPastFirstRun(app);
    app.Tap("bricks");
    app.WaitUntil([] { return Game() != nullptr; });
    app.Wait(0.5);
}

/// A field where a 2 dropped into the middle column sets off five merges in a row, with travel and falls between.
void LoadChain(AppDriver& app) {
    auto* state = UserProgress::Current().GetGameState<BricksGameState>(GAME);
    state->SetField(std::vector<int>{64, 0,   0,   0, 0, 0, 0,  //
                                     32, 128, 256, 2, 0, 0, 0,  //
                                     16, 8,   4,   0, 0, 0, 2,  //
                                     4,  2,   0,   0, 0, 0, 0,  //
                                     2,  0,   0,   0, 0, 0, 0});
    state->SetCurrentBrick({2, 6});
    state->SetNextBrick(2);
    state->SetIsGameOver(false);
    Engine::Current().LoadScene("Game");
    app.WaitUntil([] { return Game() && !Game()->IsAnimating(); });
    app.Wait(0.1);
    app.PressKey(platform::Key::Down);
    app.WaitUntil([] { return Game()->IsAnimating(); });
}

/// One frame while bricks travel, merge, pop and fall, drawn at 540x960: as the game draws it, and with the whole
/// screen painted again.
void FrameDuringMergeChain(benchmark::State& state, bool repaintAll) {
    AppDriver app;
    EnterBricks(app);
    LoadChain(app);
    long chains = 1;
    for (auto _ : state) {
        if (!Game()->IsAnimating()) {
            LoadChain(app);
            ++chains;
        }
        if (repaintAll) Engine::Current().GetCanvas().RepaintAll();
        const auto start = std::chrono::steady_clock::now();
        RunFrame();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["frames_per_chain"] = static_cast<double>(state.iterations()) / static_cast<double>(chains);
}
BENCHMARK_CAPTURE(FrameDuringMergeChain, as_drawn, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameDuringMergeChain, repainted, true)->UseManualTime()->Unit(benchmark::kMillisecond);

/// What a fall step writes: the game's state, into the preferences file that the puzzle app shares.
void SaveAtAFallStep(benchmark::State& state) {
    AppDriver app;
    EnterBricks(app);
    for (int drop = 0; drop < 4; ++drop) {
        app.PressKey(platform::Key::Down);
        app.WaitUntil([] { return !Game()->IsAnimating() && !Game()->IsFalling(); });
    }
    // The brick is a row lower at each step, so every write is a real one.
    auto* saved = UserProgress::Current().GetGameState<BricksGameState>(GAME);
    int step = 0;
    for (auto _ : state) {
        saved->SetCurrentBrick({2, 5 + ++step % 2});
        UserProgress::Current().SaveGameState(GAME);
    }
}
BENCHMARK(SaveAtAFallStep)->Unit(benchmark::kMicrosecond);

}  // namespace
