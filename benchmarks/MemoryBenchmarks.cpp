#include <benchmark/benchmark.h>

#include "ResidentMemory.h"
#include "support/Playing.h"

namespace {

constexpr int GAMES = 200;
/// By then the caches of rasterised texts, which each game's new times and scores fill, have reached their budgets.
constexpr int CACHES_FULL = 100;
constexpr int BRICKS_TRIPS = 50;
/// What comes before this is the warming of caches, not growth.
constexpr int WARM_UP = 10;

void PlayAGame(AppDriver& app) {
    Playing::StartGame(app, "easy");
    Playing::Solve(app);
    Playing::ClearPopups(app);
}

void VisitTheBricksGame(AppDriver& app) {
    app.TapWhenReady("bricks");
    app.WaitUntil([&app] { return app.SceneName() == "Game"; });
    app.Wait(1);
    app.Back();
    app.WaitUntil([&app] { return app.SceneName() == "Main"; });
    Playing::ClearPopups(app);
}

/// Resident memory after the first games and trips, and its growth over the rest: flat memory grows by about nothing.
/// Run this one alone, since the process keeps memory that other benchmarks have used.
void MemoryOverManyGamesAndBricksTrips(benchmark::State& state) {
    for (auto _ : state) {
        AppDriver app;
        app.options.size = {540, 960};
        Playing::LaunchPastFirstRun(app);
        for (int game = 0; game < WARM_UP; ++game) PlayAGame(app);
        const double afterFirstGames = ResidentMegabytes();
        for (int game = WARM_UP; game < CACHES_FULL; ++game) PlayAGame(app);
        const double afterCachesFilled = ResidentMegabytes();
        const double heapAfterCachesFilled = HeapMegabytes();
        for (int game = CACHES_FULL; game < GAMES; ++game) PlayAGame(app);
        const double afterGames = ResidentMegabytes();
        const double heapAfterGames = HeapMegabytes();
        for (int trip = 0; trip < WARM_UP; ++trip) VisitTheBricksGame(app);
        const double afterFirstTrips = ResidentMegabytes();
        for (int trip = WARM_UP; trip < BRICKS_TRIPS; ++trip) VisitTheBricksGame(app);
        state.counters["MB_after_10_games"] = afterFirstGames;
        state.counters["MB_grown_over_190_games"] = afterGames - afterFirstGames;
        state.counters["MB_grown_over_last_100_games"] = afterGames - afterCachesFilled;
        state.counters["heap_MB_grown_over_last_100_games"] = heapAfterGames - heapAfterCachesFilled;
        state.counters["MB_after_10_trips"] = afterFirstTrips;
        state.counters["MB_grown_over_40_trips"] = ResidentMegabytes() - afterFirstTrips;
    }
}
BENCHMARK(MemoryOverManyGamesAndBricksTrips)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
