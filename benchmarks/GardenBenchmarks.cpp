#include <benchmark/benchmark.h>

#include "garden/FlowerManager.h"
#include "support/AppDriver.h"

namespace {

/// What the home screen does in every frame, with a whole collection to look through and a flower on show.
void GardenRefreshAtHome(benchmark::State& state) {
    AppDriver game;
    game.Launch();
    FlowerManager& garden = *FlowerManager::Instance();
    for (FlowerList seeds = garden.UnlockSeeds(); !seeds.empty(); seeds = garden.UnlockSeeds()) {
        for (Flower* seed : seeds) seed->flowerState = FlowerState::Blossom;
        garden.ShowAtHome(*seeds.back());
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(garden.LeftTimeFreeBoosterTime() + garden.GetLeftTime());
        garden.CallStateChange();
    }
}
BENCHMARK(GardenRefreshAtHome);

}  // namespace
